// Taking the works away from the windows: Ctrl+P and the text boxes' context menus in every text
// window name what the window shows; the menu's own context menu offers the whole works; the
// save dialog writes the book, and a write that fails is told and leaves nothing behind.
#include "app/FrmMain.h"
#include "edicion/Dialogos.h"
#include "gallery/FrmDocs.h"
#include "poems/CajaRima.h"
#include "poems/FrmNR.h"
#include "poems/FrmRimas.h"
#include "reader/CajaLectura.h"
#include "reader/FrmCelda.h"
#include "reader/FrmLeyendas.h"
#include "shell/BotonGrafico.h"
#include "shell/Exportar.h"
#include "shell/ModVar.h"
#include "tests/shell/LimiteArchivos.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(Exportar::Accion)

namespace {
struct Pedido {
    Exportar::Accion accion = Exportar::Accion::Epub;
    Exportar::Lugar lugar;
    int veces = 0;
};

QMenu *menuVisible(const QString &nombre)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == nombre && w->isVisible())
            return qobject_cast<QMenu *>(w);
    return nullptr;
}

QAction *accion(QMenu *menu, const QString &nombre)
{
    for (QAction *a : menu->actions())
        if (a->objectName() == nombre)
            return a;
    return nullptr;
}

template <typename T>
T *visible()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<T *>(w); t && t->isVisible())
            return t;
    return nullptr;
}
}

class TstExportar : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir_;
    std::unique_ptr<FrmMain> menu_;
    ModVar mv_;
    Pedido pedido_;

    void espiar()
    {
        pedido_ = {};
        Exportar::Instalar([this](Exportar::Accion a, QWidget *, const Exportar::Lugar &l) {
            pedido_.accion = a;
            pedido_.lugar = l;
            ++pedido_.veces;
        });
    }

    // The text box's context menu, as a right click opens it, and one of its entries run.
    void pedirDesdeElMenu(QPlainTextEdit *caja, const QString &entrada)
    {
        emit caja->customContextMenuRequested(QPoint(10, 10));
        QMenu *m = nullptr;
        QTRY_VERIFY((m = menuVisible(QStringLiteral("MenuLectura"))) != nullptr);
        QAction *a = accion(m, entrada);
        QVERIFY2(a, qPrintable(entrada));
        a->trigger();
        m->close();
    }

private slots:
    void init()
    {
        menu_ = std::make_unique<FrmMain>(mv_, dir_.path());
        menu_->show();
        QVERIFY(QTest::qWaitForWindowExposed(menu_.get()));
        espiar();
    }
    void cleanup()
    {
        menu_.reset();
        Edicion::InstalarDialogos();
    }

    void cadaVentanaNombraLoQueMuestra()
    {
        // The poems: Ctrl+P in the navigator, where the focus is, and the poem box's menu.
        menu_->Cmd(FrmMain::Rimas)->click();
        FrmNR *nr = menu_->Navegador();
        QVERIFY(nr);
        mv_.RimaActual = 42;
        nr->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(nr, Espera::Ms));
        QTest::keyClick(nr, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(pedido_.veces, 1);
        QCOMPARE(pedido_.accion, Exportar::Accion::Imprimir);
        QCOMPARE(pedido_.lugar.seccion, Exportar::Seccion::Rimas);
        QCOMPARE(pedido_.lugar.unidad, 42);
        pedirDesdeElMenu(menu_->Visor()->TxtRima(42), QStringLiteral("AccionPdf"));
        QCOMPARE(pedido_.veces, 2);
        QCOMPARE(pedido_.accion, Exportar::Accion::Pdf);
        QCOMPARE(pedido_.lugar.unidad, 42);

        // The legends, on chapter III of the fourth legend.
        menu_->Cmd(FrmMain::Leyendas)->click();
        FrmLeyendas *ley = menu_->VentanaLeyendas();
        QVERIFY(ley);
        QVERIFY(ley->MostrarLugar(3, 3, 0, 0));
        ley->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(ley, Espera::Ms));
        QTest::keyClick(ley, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(pedido_.lugar.seccion, Exportar::Seccion::Leyendas);
        QCOMPARE(pedido_.lugar.obra, 3);
        QCOMPARE(pedido_.lugar.unidad, 2);
        pedirDesdeElMenu(ley->TxtUnidad, QStringLiteral("AccionEpub"));
        QCOMPARE(pedido_.accion, Exportar::Accion::Epub);
        QCOMPARE(pedido_.lugar.seccion, Exportar::Seccion::Leyendas);

        // The letters, on page 2 of letter IX.
        menu_->Cmd(FrmMain::Celda)->click();
        FrmCelda *celda = menu_->VentanaCelda();
        QVERIFY(celda);
        QVERIFY(celda->MostrarLugar(8, 2, 0, 0));
        pedirDesdeElMenu(celda->TxtUnidad, QStringLiteral("AccionVistaPrevia"));
        QCOMPARE(pedido_.accion, Exportar::Accion::VistaPrevia);
        QCOMPARE(pedido_.lugar.seccion, Exportar::Seccion::Cartas);
        QCOMPARE(pedido_.lugar.obra, 8);
        QCOMPARE(pedido_.lugar.unidad, 1);

        // The documentation, on its fourth page.
        menu_->Cmd(FrmMain::Textos)->click();
        FrmDocs *docs = menu_->Documentacion();
        QVERIFY(docs);
        docs->MostrarPagina(3, 0, 0);
        docs->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(docs, Espera::Ms));
        QTest::keyClick(docs, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(pedido_.lugar.seccion, Exportar::Seccion::Documentacion);
        QCOMPARE(pedido_.lugar.unidad, 3);
    }

    void loQuePideUnaVentanaEsSuLibro()
    {
        using Edicion::Alcance;
        const Exportar::Lugar capitulo{Exportar::Seccion::Leyendas, 3, 2};
        QCOMPARE(Edicion::LibroDe(capitulo, Alcance::Unidad).secciones[0].obras[0].unidades[0].id, QStringLiteral("leyenda-04-3"));
        QCOMPARE(Edicion::LibroDe(capitulo, Alcance::Obra).secciones[0].obras[0].unidades.size(), 7);
        QCOMPARE(Edicion::LibroDe(capitulo, Alcance::Seccion).secciones[0].obras.size(), 16);
        // The whole work of a poem is all the poems.
        QCOMPARE(Edicion::LibroDe({Exportar::Seccion::Rimas, 0, 7}, Alcance::Obra).secciones[0].obras[0].unidades.size(), 95);
        QCOMPARE(Edicion::LibroDe({Exportar::Seccion::Obras, 0, 0}, Alcance::Unidad).secciones.size(), 5);
        QVERIFY(Edicion::NombrePropuesto(Edicion::Obras(), QStringLiteral("epub")).endsWith(QLatin1String("/Obras de Ortavel.epub")));
        // A place that names no unit opens no dialog and makes no book.
        const Edicion::Libro nada = Edicion::LibroDe({Exportar::Seccion::Leyendas, 3, 40}, Alcance::Unidad);
        QVERIFY(nada.secciones.isEmpty());
        QVERIFY(!Edicion::GuardarEpub(menu_.get(), nada));
        QVERIFY(!Edicion::GuardarPdf(menu_.get(), nada));
    }

    void elMenuOfreceLasObrasCompletas()
    {
        QContextMenuEvent ev(QContextMenuEvent::Mouse, QPoint(20, 20), menu_->mapToGlobal(QPoint(20, 20)));
        QCoreApplication::sendEvent(menu_.get(), &ev);
        QMenu *m = nullptr;
        QTRY_VERIFY((m = menuVisible(QStringLiteral("MenuHerramientas"))) != nullptr);
        QAction *epub = accion(m, QStringLiteral("AccionEpub"));
        QVERIFY(epub);
        QCOMPARE(epub->text(), QStringLiteral("Exportar libro EPUB…"));
        QVERIFY(accion(m, QStringLiteral("AccionPdf")));
        m->close();
    }

    void elDialogoGuardaElLibroOdiceQueNoPudo()
    {
        Edicion::InstalarDialogos();
        QTemporaryDir destino;
        const QString ruta = destino.filePath(QStringLiteral("rimas"));
        // The save dialog, as a user fills it in: a name without its extension.
        auto rellenar = [ruta] {
            QFileDialog *d = visible<QFileDialog>();
            if (!d)
                return false;
            auto *nombre = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (!nombre)
                return false;
            d->setDirectory(QFileInfo(ruta).absolutePath());
            nombre->setText(QFileInfo(ruta).fileName());
            static_cast<QDialog *>(d)->accept();
            return true;
        };
        bool hecho = false;
        QTimer t;
        QObject::connect(&t, &QTimer::timeout, &t, [&] {
            if (!hecho)
                hecho = rellenar();
        });
        t.start(50);
        QVERIFY(Edicion::GuardarEpub(menu_.get(), Edicion::SoloSeccion(Edicion::Parte::Rimas)));
        QVERIFY2(QFile::exists(ruta + QStringLiteral(".epub")), qPrintable(QDir(destino.path()).entryList(QDir::Files | QDir::Hidden).join(QLatin1Char(','))));

        // A disk that takes no more: told in Spanish, and no file under the name.
        hecho = false;
        QString aviso;
        QTimer t2;
        QObject::connect(&t2, &QTimer::timeout, &t2, [&] {
            if (!hecho) {
                hecho = rellenar();
                return;
            }
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("AvisoEdicion") && w->isVisible()) {
                    aviso = static_cast<QMessageBox *>(w)->text();
                    static_cast<QMessageBox *>(w)->accept();
                }
        });
        QFile::remove(ruta + QStringLiteral(".epub"));
        t2.start(50);
        {
            LimiteArchivos limite(16 * 1024);
            QVERIFY(!Edicion::GuardarEpub(menu_.get(), Edicion::SoloSeccion(Edicion::Parte::Rimas)));
        }
        QVERIFY2(aviso.contains(QStringLiteral("El libro no se ha guardado")) && aviso.contains(QStringLiteral("no puede crecer")),
                 qPrintable(aviso));
        QVERIFY(QDir(destino.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
};

QTEST_MAIN(TstExportar)
#include "tst_exportar.moc"
