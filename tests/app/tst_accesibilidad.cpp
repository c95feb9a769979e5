// What a screen reader finds in each window: every control that acts has a Spanish name, every
// picture that acts is a button whose press does what a click does, and the tab key walks the
// controls in the window's order.
#include "../poems/Ventanas.h"
#include "app/FrmBuscar.h"
#include "gallery/FrmAutor.h"
#include "gallery/FrmDocs.h"
#include "gallery/FrmFotos.h"
#include "gallery/FrmNF.h"
#include "reader/FrmCelda.h"
#include "reader/FrmLeyendas.h"
#include "shell/ImagenBoton.h"

#include <QAccessible>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QtTest>

namespace {
bool actua(QAccessibleInterface *i)
{
    switch (i->role()) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::Link:
        return true;
    default:
        break;
    }
    return i->state().focusable ||
           (i->actionInterface() && !i->actionInterface()->actionNames().isEmpty());
}

// Every control of the window's tree that acts and has no name, by class and object name.
QStringList sinNombre(QWidget *ventana)
{
    QStringList faltan;
    std::function<void(QAccessibleInterface *)> recorrer = [&](QAccessibleInterface *i) {
        for (int k = 0; k < i->childCount(); ++k) {
            QAccessibleInterface *h = i->child(k);
            if (!h)
                continue;
            if (actua(h) && h->text(QAccessible::Name).trimmed().isEmpty()) {
                QObject *o = h->object();
                faltan << QStringLiteral("%1 %2 at %3").arg(o ? QString::fromLatin1(o->metaObject()->className()) : QString(),
                                                           o ? o->objectName() : QString())
                              .arg(o && o->isWidgetType() ? QStringLiteral("%1,%2").arg(static_cast<QWidget *>(o)->x()).arg(static_cast<QWidget *>(o)->y()) : QString());
            }
            recorrer(h);
        }
    };
    recorrer(QAccessible::queryAccessibleInterface(ventana));
    return faltan;
}

// The widgets the tab key reaches, from `desde` on, once round.
QList<QWidget *> ordenTab(QWidget *desde)
{
    QList<QWidget *> orden{desde};
    for (QWidget *w = desde->nextInFocusChain(); w != desde; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->window() == desde->window() && !orden.contains(w))
            orden << w;
    return orden;
}

QAccessibleInterface *de(QWidget *w) { return QAccessible::queryAccessibleInterface(w); }
}

class TstAccesibilidad : public QObject {
    Q_OBJECT
private slots:
    void cadaVentanaNombraLoQueActua()
    {
        auto comprobar = [](QWidget *w) {
            QVERIFY(w);
            const QStringList faltan = sinNombre(w);
            QVERIFY2(faltan.isEmpty(), qPrintable(w->windowTitle() + QStringLiteral(": ") + faltan.join(QStringLiteral("; "))));
            // Every picture that acts is a button for the screen reader.
            for (ImagenBoton *img : w->findChildren<ImagenBoton *>()) {
                QAccessibleInterface *i = de(img);
                QVERIFY(i->role() == QAccessible::Button || i->role() == QAccessible::CheckBox);
                QCOMPARE(i->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
            }
        };
        Ventanas v;
        FrmMain &m = *v.menu;
        m.Cmd(FrmMain::Leyendas)->click();
        m.Cmd(FrmMain::Celda)->click();
        m.Cmd(FrmMain::Info)->click();
        for (QWidget *w : QList<QWidget *>{&m, v.nr(), v.visor(), m.VentanaLeyendas(), m.VentanaCelda(), m.Creditos()})
            comprobar(w);
        // The album and the documentation are not open together with the poems.
        m.Cmd(FrmMain::Fotos)->click();
        QVERIFY(m.Album());
        comprobar(m.Album());
        comprobar(m.Album()->Marco());
        m.Album()->close();
        m.Cmd(FrmMain::Textos)->click();
        comprobar(m.Documentacion());
        // The documentation's menu words turn the page when pressed.
        FrmDocs *d = m.Documentacion();
        for (QWidget *z : d->findChildren<QWidget *>())
            if (de(z)->role() == QAccessible::Button && de(z)->text(QAccessible::Name) == QStringLiteral("Cronología"))
                de(z)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(d->TxtDocs(2)->isVisible());
        QVERIFY(!d->TxtDocs(0)->isVisible());
        QCOMPARE(de(d->TxtDocs(2))->text(QAccessible::Name), QStringLiteral("Cronología"));
        // The search over the whole works.
        m.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&m, Espera::Ms));
        QTest::keyClick(m.focusWidget() ? m.focusWidget() : &m, Qt::Key_F, Qt::ControlModifier);
        comprobar(m.Buscador());
    }

    void losNombresSonLosDeLaVentana()
    {
        Ventanas v;
        FrmMain &m = *v.menu;
        QCOMPARE(de(m.Cmd(FrmMain::Rimas))->text(QAccessible::Name), QStringLiteral("Rimas"));
        QCOMPARE(de(m.Cmd(FrmMain::Info))->text(QAccessible::Name), QStringLiteral("Créditos"));
        // The navigator's pictures are named by the status texts, in the mode in force.
        QAccessibleInterface *anterior = de(v.nr()->ImgAnterior);
        QCOMPARE(anterior->text(QAccessible::Name), QStringLiteral("Rima Anterior"));
        QAccessibleInterface *favoritas = de(v.nr()->ImgFavoritas);
        QCOMPARE(favoritas->role(), QAccessible::CheckBox);
        QVERIFY(!favoritas->state().checked);
        v.teclear(QStringLiteral("21"));
        v.nr()->ImgAnhadir_Click();
        favoritas->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(v.nr()->ImgFavoritas->Marco() != 0);
        QVERIFY(favoritas->state().checked);
        QCOMPARE(favoritas->text(QAccessible::Name), QStringLiteral("Desactivar Favoritas"));
        QCOMPARE(anterior->text(QAccessible::Name), QStringLiteral("Favorita Anterior"));
        // A disabled picture does nothing when pressed, as with the mouse.
        QVERIFY(!v.nr()->ImgRnd->isEnabled());
        const qint16 antes = v.mv.RimaActual;
        de(v.nr()->ImgRnd)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(v.mv.RimaActual, antes);

        // A tooltip that changes renames the picture.
        m.Cmd(FrmMain::Leyendas)->click();
        FrmLeyendas *ley = m.VentanaLeyendas();
        QCOMPARE(de(ley->ImgMarcador)->text(QAccessible::Name), QStringLiteral("Crear marca para continuar la lectura"));
        QTest::mouseClick(ley->OptIrA, Qt::LeftButton);
        QCOMPARE(de(ley->ImgMarcador)->text(QAccessible::Name), QStringLiteral("Ir a marca para continuar la lectura"));
        QCOMPARE(de(ley->OptIrA)->text(QAccessible::Name), QStringLiteral("Ir a marca"));
        QCOMPARE(de(ley->CmdAyuda)->text(QAccessible::Name), QStringLiteral("Ayuda"));

        // Pressed by the screen reader, the album's picture turns the page as a click does.
        m.Cmd(FrmMain::Fotos)->click();
        FrmNF *nf = m.Album();
        QCOMPARE(v.mv.FotoActual, qint16(0));
        QAccessibleInterface *siguiente = nullptr;
        for (ImagenBoton *img : nf->findChildren<ImagenBoton *>())
            if (img->toolTip() == QStringLiteral("Fotografía siguiente"))
                siguiente = de(img);
        QVERIFY(siguiente);
        QCOMPARE(siguiente->text(QAccessible::Name), QStringLiteral("Fotografía siguiente"));
        QCOMPARE(siguiente->text(QAccessible::Description), QStringLiteral("Fotografía siguiente"));
        siguiente->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(v.mv.FotoActual, qint16(1));
        nf->close();
    }

    void elTabuladorSigueElOrdenDeCadaVentana()
    {
        Ventanas v;
        FrmMain &m = *v.menu;
        QCOMPARE(ordenTab(m.Cmd(FrmMain::Rimas)),
                 (QList<QWidget *>{m.Cmd(FrmMain::Rimas), m.Cmd(FrmMain::Leyendas), m.Cmd(FrmMain::Celda),
                                   m.Cmd(FrmMain::Textos), m.Cmd(FrmMain::Fotos), m.Cmd(FrmMain::Info)}));
        FrmNR *nr = v.nr();
        QCOMPARE(ordenTab(nr->TxtBuscar), (QList<QWidget *>{nr->TxtBuscar, nr->TxtNRima, nr->CmdAyuda}));
        m.Cmd(FrmMain::Textos)->click();
        FrmDocs *d = m.Documentacion();
        const QList<QWidget *> docs = ordenTab(d->focusWidget());
        QCOMPARE(docs.mid(1), (QList<QWidget *>{d->TxtDocs(0), d->TxtDocs(4), d->TxtDocs(3), d->TxtDocs(2), d->TxtDocs(1)}));
        for (auto cual : {0, 1}) {
            if (cual == 0)
                m.Cmd(FrmMain::Leyendas)->click();
            else
                m.Cmd(FrmMain::Celda)->click();
            WorkReader *w = cual == 0 ? static_cast<WorkReader *>(m.VentanaLeyendas()) : m.VentanaCelda();
            const QList<QWidget *> orden = ordenTab(w->CmbObra);
            QCOMPARE(orden.mid(0, 3), (QList<QWidget *>{w->CmbObra, w->TxtBuscar, w->CmdAyuda}));
        }
    }
};

QTEST_MAIN(TstAccesibilidad)
#include "tst_accesibilidad.moc"
