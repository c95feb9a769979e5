// The glossary window, from the menu, the text windows and the search, and the places it opens.
#include "app/FrmBuscar.h"
#include "app/FrmGlosario.h"
#include "app/FrmMain.h"
#include "corpus/Glosario.h"
#include "reader/CajaLectura.h"
#include "reader/FrmCelda.h"
#include "reader/FrmLeyendas.h"
#include "shell/BotonGrafico.h"
#include "shell/CajaTexto.h"
#include "shell/ModVar.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QtTest>

namespace {
// The headwords the list shows, in its order.
QStringList visibles(const FrmGlosario *g)
{
    QStringList l;
    for (int r = 0; r < g->LstEntradas->count(); ++r)
        if (!g->LstEntradas->item(r)->isHidden())
            l << g->LstEntradas->item(r)->text();
    return l;
}

int entrada(const QString &lema)
{
    const auto &e = Glosario::Entradas();
    for (int i = 0; i < int(e.size()); ++i)
        if (e[std::size_t(i)].lema == lema)
            return i;
    return -1;
}
}

class TstFrmGlosario : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    ModVar mv_;
    std::unique_ptr<FrmMain> menu_;

    FrmGlosario *ctrlG(QWidget *ventana)
    {
        ventana->activateWindow();
        if (!QTest::qWaitForWindowActive(ventana, Espera::Ms))
            return nullptr;
        QWidget *foco = ventana->focusWidget() ? ventana->focusWidget() : ventana;
        QTest::keyClick(foco, Qt::Key_G, Qt::ControlModifier);
        return menu_->VentanaGlosario();
    }

private slots:
    void init()
    {
        menu_ = std::make_unique<FrmMain>(mv_, dir_.path());
        menu_->show();
        QVERIFY(QTest::qWaitForWindowExposed(menu_.get()));
    }
    void cleanup() { menu_.reset(); }

    void todasLasEntradasEnOrdenYElFiltro()
    {
        FrmGlosario *g = ctrlG(menu_.get());
        QVERIFY(g);
        QTRY_VERIFY(g->isVisible() && g->TxtFiltro->hasFocus());
        QVERIFY(!g->parentWidget());  // a section window of its own, beside the menu
        QStringList todas;
        for (const Glosario::Entrada &e : Glosario::Entradas())
            todas << e.lema;
        QCOMPARE(visibles(g), todas);
        QCOMPARE(g->EntradaElegida(), 0);

        // By headword or form, without regard to case or accents.
        struct { QString filtro; QStringList quedan; } casos[] = {
            {QStringLiteral("HACEN"), {QStringLiteral("hacendera")}},
            {QStringLiteral("canonigo"), {QStringLiteral("canónigo"), QStringLiteral("canónigo doctoral")}},
            {QStringLiteral("leguas"), {QStringLiteral("legua")}},
        };
        for (const auto &c : casos) {
            g->TxtFiltro->setText(c.filtro);
            QCOMPARE(visibles(g), c.quedan);
            QCOMPARE(g->LstEntradas->currentItem()->text(), c.quedan.first());
            QVERIFY(g->LblDefinicion->text().contains(c.quedan.first().toHtmlEscaped()));
        }
        // The arrow in the box goes to the next entry left.
        QTest::keyClick(g->TxtFiltro, Qt::Key_Down);
        QCOMPARE(g->LstEntradas->currentItem()->text(), QStringLiteral("legua"));
        g->TxtFiltro->setText(QStringLiteral("canonigo"));
        QTest::keyClick(g->TxtFiltro, Qt::Key_Down);
        QCOMPARE(g->LstEntradas->currentItem()->text(), QStringLiteral("canónigo doctoral"));
        // Nothing left: said so, and no places.
        g->TxtFiltro->setText(QStringLiteral("zzzz"));
        QVERIFY(visibles(g).isEmpty());
        QCOMPARE(g->EntradaElegida(), -1);
        QCOMPARE(g->LstLugares->count(), 0);
        QVERIFY(g->LblDefinicion->text().startsWith(QStringLiteral("Ninguna entrada")));

        // Escape puts it away; Ctrl+G brings it back.
        QTest::keyClick(g->TxtFiltro, Qt::Key_Escape);
        QTRY_VERIFY(!menu_->VentanaGlosario());
        g = ctrlG(menu_.get());
        QVERIFY(g);
        // And Ctrl+W closes it, as it closes any window in front.
        QVERIFY(QTest::qWaitForWindowActive(g, Espera::Ms));
        QTest::keyClick(g->TxtFiltro, Qt::Key_W, Qt::ControlModifier);
        QTRY_VERIFY(!menu_->VentanaGlosario());
    }

    void losLugaresAbrenElTextoAhi()
    {
        FrmGlosario *g = ctrlG(menu_.get());
        QVERIFY(g);
        const int e = entrada(QStringLiteral("hacendera"));
        QVERIFY(e >= 0);
        g->MostrarEntrada(e);
        QCOMPARE(g->EntradaElegida(), e);
        // Every text where a form stands, once, in the search's wording, in the order of the works.
        QStringList esperados;
        const QRegularExpression forma(QStringLiteral("\\b[Hh]acendera\\b"), QRegularExpression::UseUnicodePropertiesOption);
        for (const BusquedaObras::Texto &t : BusquedaObras::TextosDeLaObra(mv_))
            if (t.texto.contains(forma))
                esperados << t.lugar;
        QVERIFY(!esperados.isEmpty());
        QStringList lugares;
        for (int r = 0; r < g->LstLugares->count(); ++r)
            lugares << g->LstLugares->item(r)->text();
        QCOMPARE(lugares, esperados);
        QVERIFY(lugares.first().startsWith(QStringLiteral("Carta ")));

        // Enter on a place opens the letter there, the word selected, as a search hit opens.
        QVERIFY(QTest::qWaitForWindowActive(g, Espera::Ms));
        QTest::keyClick(g->TxtFiltro, Qt::Key_Return);
        QVERIFY(g->LstLugares->hasFocus());
        QTest::keyClick(g->LstLugares, Qt::Key_Return);
        FrmCelda *celda = menu_->VentanaCelda();
        QVERIFY(celda);
        QTRY_VERIFY(celda->isVisible());
        const FrmGlosario::Lugar l = g->LugaresDe(e).front();
        const BusquedaObras::Texto &t = g->TextoDe(l.texto);
        QCOMPARE(celda->TxtPagCar()->Texto(), t.texto);
        QCOMPARE(celda->TxtPagCar()->InicioSeleccion(), l.inicio);
        QCOMPARE(celda->TxtPagCar()->LargoSeleccion(), l.largo);
        QCOMPARE(t.texto.mid(l.inicio, l.largo), QStringLiteral("hacendera"));

        // A place of a legend, by a click.
        const int m = entrada(QStringLiteral("mesnada"));
        g->MostrarEntrada(m);
        QVERIFY(g->LstLugares->count() > 0);
        QVERIFY(g->LstLugares->item(0)->text().contains(QStringLiteral(", capítulo ")));
        g->AbrirLugar(0);
        FrmLeyendas *ley = menu_->VentanaLeyendas();
        QVERIFY(ley);
        QTRY_VERIFY(ley->isVisible());
        const FrmGlosario::Lugar lm = g->LugaresDe(m).front();
        QCOMPARE(ley->TxtCapLey()->Texto(), g->TextoDe(lm.texto).texto);
        QCOMPARE(ley->TxtCapLey()->InicioSeleccion(), lm.inicio);
    }

    void elMenuYLosTextosLoAbren()
    {
        // The menu's context menu.
        QContextMenuEvent ev(QContextMenuEvent::Mouse, QPoint(20, 20), menu_->mapToGlobal(QPoint(20, 20)));
        QCoreApplication::sendEvent(menu_.get(), &ev);
        QMenu *m = menu_->findChild<QMenu *>(QStringLiteral("MenuHerramientas"));
        QVERIFY(m);
        QAction *a = m->findChild<QAction *>(QStringLiteral("AccionGlosario"));
        QVERIFY(a);
        QVERIFY(a->text().startsWith(QStringLiteral("Glosario\t")));
        m->close();
        a->trigger();
        QVERIFY(menu_->VentanaGlosario() && menu_->VentanaGlosario()->isVisible());
        menu_->VentanaGlosario()->close();
        QTRY_VERIFY(!menu_->VentanaGlosario());

        // Ctrl+G in a reader.
        FrmGlosario *g = nullptr;
        menu_->Cmd(FrmMain::Leyendas)->click();
        QVERIFY(menu_->VentanaLeyendas());
        g = ctrlG(menu_->VentanaLeyendas());
        QVERIFY(g && g->isVisible());
    }

    void laBusquedaListaLasEntradas()
    {
        menu_->AbrirBusqueda();
        FrmBuscar *b = menu_->Buscador();
        QVERIFY(b);
        b->TxtBuscar->setText(QStringLiteral("carbone"));
        b->Buscar();
        QAbstractItemModel *modelo = b->LstResultados->model();
        // After the places, the glossary's heading and its entries.
        int fila = -1;
        for (int f = 0; f < modelo->rowCount(); ++f)
            if (b->EntradaDeFila(f) >= 0) {
                fila = f;
                break;
            }
        QVERIFY(fila > 0);
        QCOMPARE(modelo->index(fila - 1, 0).data().toString(), QStringLiteral("Glosario (1)"));
        QCOMPARE(Glosario::Entradas()[std::size_t(b->EntradaDeFila(fila))].lema, QStringLiteral("carbonera"));
        QCOMPARE(fila, modelo->rowCount() - 1);
        QVERIFY(!b->AciertoDeFila(fila));
        QVERIFY(modelo->index(fila, 0).data().toString().startsWith(QStringLiteral("Glosario: carbonera: ")));
        // Chosen, it opens the glossary at the entry.
        b->Elegir(fila);
        FrmGlosario *g = menu_->VentanaGlosario();
        QVERIFY(g && g->isVisible());
        QCOMPARE(g->EntradaElegida(), entrada(QStringLiteral("carbonera")));
        g->close();
        QTRY_VERIFY(!menu_->VentanaGlosario());
        // Ctrl+G here too.
        QVERIFY(ctrlG(b));
        // A word of no entry lists none; nor does a single letter.
        for (const QString &t : {QStringLiteral("puente"), QStringLiteral("c")}) {
            b->TxtBuscar->setText(t);
            b->Buscar();
            for (int f = 0; f < modelo->rowCount(); ++f)
                QCOMPARE(b->EntradaDeFila(f), -1);
        }
    }
};

QTEST_MAIN(TstFrmGlosario)
#include "tst_frmglosario.moc"
