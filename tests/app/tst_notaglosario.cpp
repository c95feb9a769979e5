// The glossary's note in every text window: the poem page, the two readers and the
// documentation, each opened from the menu at a word that has an entry.
#include "app/BusquedaObras.h"
#include "app/FrmMain.h"
#include "corpus/Glosario.h"
#include "gallery/FrmDocs.h"
#include "poems/CajaRima.h"
#include "poems/FrmNR.h"
#include "poems/FrmRimas.h"
#include "reader/CajaLectura.h"
#include "reader/FrmCelda.h"
#include "reader/FrmLeyendas.h"
#include "shell/ModVar.h"
#include "shell/NotaGlosario.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

Q_DECLARE_METATYPE(BusquedaObras::Seccion)

namespace {
struct Programa {
    QTemporaryDir dir;
    ModVar mv;
    FrmMain menu{mv, dir.path()};
    Programa() { menu.show(); }

    // Opens the first text of the section that has a glossary word, there, as a search hit
    // opens, and gives its box, the hit's selection let go (the caret stays, so nothing scrolls):
    // a double click that selected its word would show.
    QPlainTextEdit *abrir(BusquedaObras::Seccion s)
    {
        for (const BusquedaObras::Texto &t : BusquedaObras::TextosDeLaObra(mv)) {
            if (t.seccion != s)
                continue;
            const auto h = Glosario::Buscar(t.texto);
            if (h.empty())
                continue;
            menu.IrALugar(t, h.front().inicio, h.front().largo);
            QPlainTextEdit *caja = nullptr;
            switch (s) {
            case BusquedaObras::Seccion::Rimas: caja = menu.Visor()->TxtRima(t.obra); break;
            case BusquedaObras::Seccion::Leyendas: caja = menu.VentanaLeyendas()->TxtCapLey(); break;
            case BusquedaObras::Seccion::Cartas: caja = menu.VentanaCelda()->TxtPagCar(); break;
            case BusquedaObras::Seccion::Documentacion: caja = menu.Documentacion()->TxtDocs(t.obra); break;
            }
            QTextCursor c = caja->textCursor();
            c.clearSelection();
            caja->setTextCursor(c);
            return caja;
        }
        return nullptr;
    }
};

// A word with an entry that the box shows whole, and the point on it, in the viewport.
struct Palabra {
    QString texto, lema;
    QPoint punto;
};

std::optional<Palabra> palabraEnVista(QPlainTextEdit *caja)
{
    for (QTextBlock b = caja->document()->begin(); b.isValid(); b = b.next())
        for (const Glosario::Hallazgo &h : Glosario::Buscar(b.text())) {
            QTextCursor c(b);
            c.setPosition(b.position() + h.inicio + 1);
            const QRect r = caja->cursorRect(c);
            if (caja->viewport()->rect().contains(r) && h.largo > 2)
                return Palabra{b.text().mid(h.inicio, h.largo), Glosario::Entradas()[std::size_t(h.entrada)].lema, r.center()};
        }
    return std::nullopt;
}

// What the page shows: the caret, the selection and the scroll.
struct Aspecto {
    int ancla, posicion, arriba;
    bool operator==(const Aspecto &o) const { return ancla == o.ancla && posicion == o.posicion && arriba == o.arriba; }
};
Aspecto aspecto(const QPlainTextEdit *caja)
{
    return {caja->textCursor().anchor(), caja->textCursor().position(), caja->verticalScrollBar()->value()};
}

QMenu *menuEn(QPlainTextEdit *caja, const QPoint &p)
{
    emit caja->customContextMenuRequested(p);
    return caja->findChild<QMenu *>(QStringLiteral("MenuLectura"));
}
}

class TstNotaGlosario : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { NotaGlosario::Cerrar(); }

    void laPalabraSePreguntaSinTocarLaPagina_data()
    {
        QTest::addColumn<BusquedaObras::Seccion>("seccion");
        QTest::newRow("rimas") << BusquedaObras::Seccion::Rimas;
        QTest::newRow("leyendas") << BusquedaObras::Seccion::Leyendas;
        QTest::newRow("cartas") << BusquedaObras::Seccion::Cartas;
        QTest::newRow("documentación") << BusquedaObras::Seccion::Documentacion;
    }
    void laPalabraSePreguntaSinTocarLaPagina()
    {
        QFETCH(BusquedaObras::Seccion, seccion);
        Programa p;
        QPlainTextEdit *caja = p.abrir(seccion);
        QVERIFY(caja);
        QTRY_VERIFY(caja->isVisible());
        QWidget *ventana = caja->window();
        // The window active, the focus where the window puts it.
        ventana->activateWindow();
        QTRY_VERIFY(QApplication::focusWidget());
        const auto palabra = palabraEnVista(caja);
        QVERIFY2(palabra, "no glossary word in sight");
        const Aspecto antes = aspecto(caja);

        // The double click: the note, and the page as it was (no word selected).
        QTest::mouseDClick(caja->viewport(), Qt::LeftButton, {}, palabra->punto);
        QLabel *nota = NotaGlosario::Abierta();
        QVERIFY(nota);
        QTRY_VERIFY(nota->isVisible());
        QVERIFY(aspecto(caja) == antes);
        QVERIFY(nota->windowFlags() & Qt::ToolTip);
        QVERIFY(nota->testAttribute(Qt::WA_ShowWithoutActivating));
        QVERIFY(!nota->isActiveWindow());
        QVERIFY(nota->text().contains(palabra->lema.toHtmlEscaped()));
        // Beside the word: its top edge just under or over the word's line.
        const QPoint enPantalla = caja->viewport()->mapToGlobal(palabra->punto);
        QVERIFY2(std::abs(nota->geometry().top() - enPantalla.y()) < 60 || std::abs(nota->geometry().bottom() - enPantalla.y()) < 60,
                 qPrintable(QStringLiteral("%1 / %2").arg(nota->geometry().top()).arg(enPantalla.y())));
        // A screen reader reads it: the note's name and description, and the box's description.
        QAccessibleInterface *ai = QAccessible::queryAccessibleInterface(nota);
        QVERIFY(ai);
        QCOMPARE(ai->text(QAccessible::Name), palabra->lema);
        QVERIFY(!ai->text(QAccessible::Description).isEmpty());
        QVERIFY(caja->accessibleDescription().startsWith(palabra->lema + QStringLiteral(": ")));
        // And the widget that has the focus, where the screen reader is (a reader's box hands
        // its focus to the list of works); each gets its own description back.
        QWidget *conFoco = QApplication::focusWidget();
        if (conFoco && conFoco != caja)
            QVERIFY2(conFoco->accessibleDescription().startsWith(palabra->lema + QStringLiteral(": ")), conFoco->metaObject()->className());

        // Escape closes it and nothing else: the window stays.
        QWidget *foco = QApplication::focusWidget() ? QApplication::focusWidget() : caja;
        QTest::keyClick(foco, Qt::Key_Escape);
        QTRY_VERIFY(!NotaGlosario::Abierta());
        QVERIFY(ventana->isVisible());
        QVERIFY(!caja->accessibleDescription().startsWith(palabra->lema + QStringLiteral(": ")));
        if (conFoco && conFoco != caja)
            QVERIFY(!conFoco->accessibleDescription().startsWith(palabra->lema + QStringLiteral(": ")));

        // The context menu asks about the word as it stands, first of all.
        QMenu *menu = menuEn(caja, palabra->punto);
        QVERIFY(menu);
        QAction *pregunta = menu->actions().value(0);
        QVERIFY(pregunta);
        QCOMPARE(pregunta->text(), QStringLiteral("¿Qué significa «%1»?").arg(palabra->texto));
        menu->close();
        pregunta->trigger();
        QTRY_VERIFY(NotaGlosario::Abierta() && NotaGlosario::Abierta()->isVisible());
        QVERIFY(aspecto(caja) == antes);
        // A click elsewhere closes it.
        QTest::mouseClick(ventana, Qt::LeftButton, {}, QPoint(2, 2));
        QTRY_VERIFY(!NotaGlosario::Abierta());
    }

    void unaPalabraSinEntradaNoPregunta()
    {
        Programa p;
        QPlainTextEdit *caja = p.abrir(BusquedaObras::Seccion::Leyendas);
        QVERIFY(caja);
        QTRY_VERIFY(caja->isVisible());
        // The first word of the chapter's title line is no entry; neither is the blank margin.
        const QTextBlock b = caja->document()->begin();
        QVERIFY(!Glosario::En(b.text(), 1));
        QTextCursor c(b);
        c.setPosition(1);
        const QPoint enLaPalabra = caja->cursorRect(c).center();
        for (const QPoint &donde : {enLaPalabra, QPoint(caja->viewport()->width() - 2, caja->viewport()->height() - 2)}) {
            QMenu *menu = menuEn(caja, donde);
            QVERIFY(menu);
            QVERIFY(!menu->findChild<QAction *>(QStringLiteral("AccionGlosario")));
            menu->close();
            QVERIFY(!NotaGlosario::MostrarEn(caja, donde));
        }
        // A double click there selects as ever.
        QTest::mouseDClick(caja->viewport(), Qt::LeftButton, {}, enLaPalabra);
        QVERIFY(!NotaGlosario::Abierta());
        QVERIFY(caja->textCursor().hasSelection());
    }
};

QTEST_MAIN(TstNotaGlosario)
#include "tst_notaglosario.moc"
