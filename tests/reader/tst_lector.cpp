#include "Lector.h"
#include "assets/Arte.h"
#include "tests/assets/Pintado.h"
#include "platform/AbrirShell.h"
#include "shell/BotonGrafico.h"
#include "shell/CajaTexto.h"
#include "shell/ImagenBoton.h"

#include <QClipboard>
#include <QMimeData>
#include <QRadioButton>
#include <QScrollBar>

namespace {
struct Registro : AbrirShell::Abridor {
    QStringList destinos;
    bool Abrir(QWidget *, const QString &d) override
    {
        destinos << d;
        return true;
    }
};

const QString CRLF = QStringLiteral("\r\n");
}

class TstLector : public QObject {
    Q_OBJECT
private slots:
    void lasDosVentanasYSusControles()
    {
        Estado e;
        FrmLeyendas ley(e.mv);
        FrmCelda cel(e.mv);
        QCOMPARE(ley.windowTitle(), QStringLiteral("Obras de Ortavel - «LEYENDAS»"));
        QCOMPARE(cel.windowTitle(), QStringLiteral("Obras de Ortavel - «CARTAS DESDE NAVALZARZA»"));
        QCOMPARE(ley.size(), QSize(702, 505));
        QCOMPARE(cel.size(), QSize(700, 500));
        for (WorkReader *w : {static_cast<WorkReader *>(&ley), static_cast<WorkReader *>(&cel)}) {
            // An ordinary window with a close box only: a tool window would stay above the menu.
            QCOMPARE(w->windowType(), Qt::Window);
            QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
            QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
            QVERIFY(!w->parent());
            QVERIFY(!w->CmbObra->isEditable());
            QVERIFY(w->TxtUnidad->isReadOnly());
            // A search hit or a mark stays marked while the list has the focus.
            const QPalette pal = w->TxtUnidad->palette();
            QCOMPARE(pal.color(QPalette::Inactive, QPalette::Highlight), pal.color(QPalette::Active, QPalette::Highlight));
            QCOMPARE(pal.color(QPalette::Inactive, QPalette::HighlightedText),
                     pal.color(QPalette::Active, QPalette::HighlightedText));
            QCOMPARE(w->TxtBuscar->text(), QStringLiteral("Texto a buscar..."));
            QVERIFY(w->OptMarcar->isChecked() && !w->OptIrA->isChecked());
            QVERIFY(w->PicFinBus->isHidden());
            QCOMPARE(w->ImgMarcador->toolTip(), QStringLiteral("Crear marca para continuar la lectura"));
            QCOMPARE(w->OptIrA->toolTip(), QStringLiteral("Ir a marca"));
            QCOMPARE(w->OptMarcar->toolTip(), QStringLiteral("Crear marca"));
            QCOMPARE(w->ImgBuscar->toolTip(), QStringLiteral("Buscar texto"));
            QCOMPARE(w->CmdAyuda->text(), QStringLiteral("?"));
            QCOMPARE(w->CmdActual->text(), QStringLiteral("Actual"));
            QCOMPARE(w->CmdInicial->text(), QStringLiteral("Inicial"));
            QCOMPARE(w->CmbObra->cursor().hotSpot(), QPoint(0, 0));
            QCOMPARE(w->ImgAnterior->cursor().shape(), Qt::BitmapCursor);
            for (const auto &o : {w->OptIrA, w->OptMarcar})
                QCOMPARE(o->cursor().shape(), Qt::BitmapCursor);
            // Every picture of the catalogue is drawn, hidden or not.
            for (QLabel *p : w->ImgTitulo)
                QVERIFY2(Pintado(p) == Arte::Dibujada(p->objectName()), qPrintable(p->objectName()));
        }
        QCOMPARE(ley.TxtCapLey()->viewport()->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(cel.TxtPagCar()->viewport()->cursor().shape(), Qt::IBeamCursor);
        QCOMPARE(ley.OptIrA->palette().color(QPalette::Window), QColor(173, 252, 164));
        QCOMPARE(cel.OptMarcar->palette().color(QPalette::Window), QColor(254, 255, 153));
        QCOMPARE(ley.CmdAyuda->toolTip(), QString());
        QCOMPARE(cel.CmdAyuda->toolTip(), QStringLiteral("Ayuda"));
        QCOMPARE(ley.CmdActual->toolTip(), QStringLiteral("Leyenda y capítulo actual"));
        QCOMPARE(cel.CmdInicial->toolTip(), QStringLiteral("Carta y página antes de la búsqueda"));
        QCOMPARE(ley.ImgAnterior->toolTip(), QStringLiteral("Capítulo anterior"));
        QCOMPARE(cel.ImgSiguiente->toolTip(), QStringLiteral("Página siguiente"));
        QCOMPARE(ley.ImgCopiarCap()->toolTip(), QStringLiteral("Copiar capítulo"));
        QCOMPARE(ley.ImgCopiarLey()->toolTip(), QStringLiteral("Copiar leyenda"));
        QCOMPARE(cel.ImgCopiar()->toolTip(), QStringLiteral("Copiar carta"));
        QCOMPARE(cel.ImgCopiarUnidad, nullptr);

        // Places, in pixels of the client area.
        QCOMPARE(ley.CmbLeyenda()->geometry(), QRect(432, 13, 193, 21));
        QCOMPARE(ley.TxtCapLey()->geometry(), QRect(88, 104, 601, 393));
        QCOMPARE(ley.ImgBuscar->geometry(), QRect(604, 37, 23, 21));
        QCOMPARE(ley.ImgSiguiente->pos(), QPoint(23, 320));
        QCOMPARE(ley.LblCapNum()->pos(), QPoint(424, 75));
        QCOMPARE(ley.ImgTitLey(3)->geometry(), QRect(92, 56, 320, 40));
        QCOMPARE(ley.ImgEsquina.at(8)->geometry(), QRect(-5, 0, 400, 300));
        QCOMPARE(ley.PicFinBus->geometry(), QRect(420, 8, 267, 64));
        QCOMPARE(ley.CmdActual->geometry(), QRect(172, 29, 40, 17));
        QCOMPARE(cel.CmbCelda()->geometry(), QRect(144, 16, 89, 21));
        QCOMPARE(cel.TxtPagCar()->geometry(), QRect(40, 96, 625, 377));
        QCOMPARE(cel.ImgTitCel(7)->geometry(), QRect(203, 44, 46, 49));
        QCOMPARE(cel.PicFinBus->geometry(), QRect(402, 0, 261, 79));
        QCOMPARE(cel.OptIrA->geometry(), QRect(472, 19, 17, 17));
    }

    void losControlesSeApilanEnSuOrden_data()
    {
        QTest::addColumn<Cual>("cual");
        QTest::addColumn<QStringList>("orden");
        QTest::newRow("legends") << Cual::Leyendas
                                 << QStringList{"PicFinBus", "OptIrA", "OptMarcar", "CmdAyuda", "TxtBuscar", "CmbLeyenda",
                                                "TxtCapLey", "leyendas/titulo_16", "leyendas/titulo_01", "leyendas/esquina_16",
                                                "leyendas/esquina_02", "LblCapNum", "ImgMarcador", "ImgCopiarLey", "ImgBuscar",
                                                "ImgCopiarCap", "ImgAnterior", "ImgSiguiente", "ImgMenuLey", "ImgMenuCap",
                                                "leyendas/esquina_01"};
        QTest::newRow("letters") << Cual::Celda
                                 << QStringList{"PicFinBus", "TxtBuscar", "CmdAyuda", "CmbCelda", "OptIrA", "OptMarcar",
                                                "TxtPagCar", "cartas/titulo_9", "cartas/titulo_1", "ImgBuscar", "ImgCopiar",
                                                "LblPagNum", "ImgMarcador", "ImgAnterior", "ImgSiguiente"};
    }
    void losControlesSeApilanEnSuOrden()
    {
        QFETCH(Cual, cual);
        QFETCH(QStringList, orden);
        Estado e;
        auto w = abrir(e.mv, cual);
        // A child later in the list of children lies in front of the earlier ones.
        QStringList pila;
        for (QObject *o : w->children())
            if (o->isWidgetType() && !o->objectName().isEmpty())
                pila.prepend(o->objectName());
        int antes = -1;
        for (const QString &n : orden) {
            const int i = int(pila.indexOf(n));
            QVERIFY2(i > antes, qPrintable(n));
            antes = i;
        }
    }

    void laListaDeObras_data()
    {
        QTest::addColumn<Cual>("cual");
        QTest::addColumn<QStringList>("primeras");
        QTest::addColumn<QList<int>>("unidades");
        QTest::newRow("legends") << Cual::Leyendas
                                 << QStringList{QStringLiteral("La dama del lago helado"), QStringLiteral("La noche de los romeros")}
                                 << QList<int>{4, 2, 3, 7, 2, 4, 5, 3, 3, 3, 4, 3, 4, 6, 3, 4};
        QTest::newRow("letters") << Cual::Celda << QStringList{QStringLiteral("Carta I"), QStringLiteral("Carta II")}
                                 << QList<int>{4, 2, 2, 2, 2, 3, 3, 3, 3};
    }
    void laListaDeObras()
    {
        QFETCH(Cual, cual);
        QFETCH(QStringList, primeras);
        QFETCH(QList<int>, unidades);
        Estado e;
        auto w = abrir(e.mv, cual);
        QCOMPARE(w->CmbObra->count(), unidades.size());
        QCOMPARE(w->CmbObra->itemText(0), primeras.at(0));
        QCOMPARE(w->CmbObra->itemText(1), primeras.at(1));
        for (int i = 0; i < unidades.size(); ++i)
            QCOMPARE(w->CmbObra->itemData(i).toInt(), unidades.at(i));
        if (cual == Cual::Celda)
            QCOMPARE(w->CmbObra->itemText(8), QStringLiteral("Carta IX"));
    }

    void alCargarMuestraLaPrimeraObra_data()
    {
        QTest::addColumn<Cual>("cual");
        QTest::addColumn<QString>("etiqueta");
        QTest::newRow("legends") << Cual::Leyendas << QStringLiteral("Capítulo I       ");
        QTest::newRow("letters") << Cual::Celda << QStringLiteral("Página: 1 de 4");
    }
    void alCargarMuestraLaPrimeraObra()
    {
        QFETCH(Cual, cual);
        QFETCH(QString, etiqueta);
        Estado e;
        auto w = abrir(e.mv, cual);
        QCOMPARE(w->ObraActual, qint16(0));
        QCOMPARE(w->UnidadActual, qint16(1));
        QCOMPARE(w->NumUnidades, qint16(4));
        QCOMPARE(w->LblUnidad->text(), etiqueta);
        QCOMPARE(w->TxtUnidad->Texto(), w->TextoUnidad(0, 1));
        QVERIFY(!w->TxtUnidad->Texto().isEmpty());
        QCOMPARE(visibles(w->ImgTitulo), QList<int>{0});
        if (cual == Cual::Leyendas)
            QCOMPARE(visibles(w->ImgEsquina), QList<int>{0});
    }

    void pasarDeUnidadSinSalirDeLaObra()
    {
        Estado e;
        FrmLeyendas w(e.mv);
        w.show();
        // Legend 4 has seven chapters; most of its text may not be written yet.
        elegir(w, 3);
        QStringList etiquetas{w.LblCapNum()->text()};
        w.ImgAnterior_Click();  // at chapter I: nothing
        QCOMPARE(w.UnidadActual, qint16(1));
        for (int i = 0; i < 7; ++i) {
            QTest::mouseClick(w.ImgSiguiente, Qt::LeftButton);
            if (etiquetas.last() != w.LblCapNum()->text())
                etiquetas << w.LblCapNum()->text();
        }
        QCOMPARE(etiquetas, (QStringList{"Capítulo I       ", "Capítulo II      ", "Capítulo III     ",
                                         "Capítulo IV      ", "Capítulo V       ", "Capítulo VI      ",
                                         "Capítulo VII     "}));
        QCOMPARE(w.UnidadActual, qint16(7));
        QCOMPARE(w.ObraActual, qint16(3));
        QCOMPARE(visibles(w.ImgTitulo), QList<int>{3});
        QTest::mouseClick(w.ImgAnterior, Qt::LeftButton);
        QCOMPARE(w.LblCapNum()->text(), QStringLiteral("Capítulo VI      "));

        FrmCelda c(e.mv);
        c.show();
        elegir(c, 1);
        QCOMPARE(c.LblPagNum()->text(), QStringLiteral("Página: 1 de 2"));
        c.ImgSiguiente_Click();
        QCOMPARE(c.LblPagNum()->text(), QStringLiteral("Página: 2 de 2"));
        QCOMPARE(c.TxtPagCar()->Texto(), e.mv.TextoCarta(2, 2));
        c.ImgSiguiente_Click();
        QCOMPARE(c.LblPagNum()->text(), QStringLiteral("Página: 2 de 2"));
        QCOMPARE(c.ObraActual, qint16(1));
    }

    void elegirLaObraQueSeMuestraVuelveASuComienzo()
    {
        Estado e;
        FrmCelda w(e.mv);
        w.show();
        w.ImgSiguiente_Click();
        w.ImgSiguiente_Click();
        w.TxtPagCar()->Seleccionar(300, 20);
        QCOMPARE(w.UnidadActual, qint16(3));
        elegir(w, 0);
        QCOMPARE(w.UnidadActual, qint16(1));
        QCOMPARE(w.LblPagNum()->text(), QStringLiteral("Página: 1 de 4"));
        QCOMPARE(w.TxtPagCar()->Texto(), e.mv.TextoCarta(1, 1));
        QCOMPARE(w.TxtPagCar()->InicioSeleccion(), 0);
        QCOMPARE(w.TxtPagCar()->LargoSeleccion(), 0);
        QCOMPARE(w.TxtPagCar()->verticalScrollBar()->value(), 0);
    }

    void unaSolaPortadaYUnaSolaOrlaTrasCualquierEleccion()
    {
        Estado e;
        FrmLeyendas w(e.mv);
        w.show();
        const int pasos[] = {5, 5, 0, 15, 15, 2, 9, 0, 3};
        for (int i : pasos) {
            elegir(w, i);
            w.ImgSiguiente_Click();
            QCOMPARE(visibles(w.ImgTitulo), QList<int>{i});
            QCOMPARE(visibles(w.ImgEsquina), QList<int>{i});
        }
        // By the keyboard, which moves to the neighbouring entry.
        w.CmbLeyenda()->setFocus();
        QTest::keyClick(w.CmbLeyenda(), Qt::Key_Down);
        QCOMPARE(w.ObraActual, qint16(4));
        QCOMPARE(visibles(w.ImgTitulo), QList<int>{4});
        QCOMPARE(visibles(w.ImgEsquina), QList<int>{4});
    }

    void unClicEnElTextoDejaElFocoEnLaLista_data()
    {
        QTest::addColumn<Cual>("cual");
        QTest::newRow("legends") << Cual::Leyendas;
        QTest::newRow("letters") << Cual::Celda;
    }
    void unClicEnElTextoDejaElFocoEnLaLista()
    {
        QFETCH(Cual, cual);
        Estado e;
        auto w = abrir(e.mv, cual);
        QVERIFY(QTest::qWaitForWindowExposed(w.get(), Espera::Ms));
        w->activateWindow();
        w->TxtBuscar->setFocus();
        QTest::mouseClick(w->TxtUnidad->viewport(), Qt::LeftButton, {}, QPoint(60, 12));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->CmbObra));
        // The click placed the caret all the same.
        QVERIFY(w->TxtUnidad->InicioSeleccion() > 0);
    }

    void copiarUnCapituloYUnaLeyenda()
    {
        Estado e;
        // A legend of two chapters, with line breaks and an accented title.
        e.mv.TextoLeyenda(5, 1) = QStringLiteral("   Primera línea.\r\n\r\n   Segunda.");
        e.mv.TextoLeyenda(5, 2) = QStringLiteral("   El agua habló.");
        const QString titulo = QStringLiteral("LA FUENTE DE LA ENCANTADA");
        FrmLeyendas w(e.mv);
        w.show();
        elegir(w, 4);
        w.ImgSiguiente_Click();

        QGuiApplication::clipboard()->setText(QStringLiteral("lo de antes"));
        QTest::mouseClick(w.ImgCopiarCap(), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 titulo + CRLF + CRLF + "Capítulo II      " + CRLF + CRLF + "   El agua habló.");

        const QString leyenda = titulo + CRLF + CRLF + "Capítulo: 1" + CRLF + CRLF +
                                "   Primera línea.\r\n\r\n   Segunda." + CRLF + CRLF + "Capítulo: 2" +
                                CRLF + CRLF + "   El agua habló.";
        // Whichever chapter is shown, and whatever the clipboard held, in any format.
        for (int capitulo : {2, 1}) {
            auto *antes = new QMimeData;
            antes->setHtml(QStringLiteral("<b>otro programa</b>"));
            antes->setData(QStringLiteral("application/x-otro"), "datos");
            QGuiApplication::clipboard()->setMimeData(antes);
            if (capitulo == 1)
                w.ImgAnterior_Click();
            QTest::mouseClick(w.ImgCopiarLey(), Qt::LeftButton);
            const QMimeData *ahora = QGuiApplication::clipboard()->mimeData();
            QCOMPARE(ahora->text(), leyenda);
            QVERIFY(!ahora->hasHtml());
            QVERIFY(!ahora->hasFormat(QStringLiteral("application/x-otro")));
        }

        // The heading is upper-cased letter by letter: the ñ keeps its tilde.
        elegir(w, 5);
        w.ImgCopiarCap_Click();
        QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("EL ERMITAÑO DEL CUERVO\r\n\r\nCapítulo I       \r\n\r\n")));
    }

    void copiarUnaCarta()
    {
        Estado e;
        e.mv.TextoCarta(2, 1) = QStringLiteral("   Queridos amigos: hoy nieva.\r\n\r\n   Fin de hoja.");
        e.mv.TextoCarta(2, 2) = QStringLiteral("   Sigue la carta.");
        FrmCelda w(e.mv);
        w.show();
        elegir(w, 1);
        const QString carta = QStringLiteral("CARTA II") + CRLF + CRLF +
                              "   Queridos amigos: hoy nieva.\r\n\r\n   Fin de hoja.   Sigue la carta.";
        for (int pagina : {1, 2}) {
            QGuiApplication::clipboard()->setText(QStringLiteral("otra cosa"));
            if (pagina == 2)
                w.ImgSiguiente_Click();
            QTest::mouseClick(w.ImgCopiar(), Qt::LeftButton);
            QCOMPARE(QGuiApplication::clipboard()->text(), carta);
        }
    }

    void laAyudaAbreSuArchivoYDevuelveElFocoALaLista_data()
    {
        QTest::addColumn<Cual>("cual");
        QTest::addColumn<QString>("archivo");
        QTest::newRow("legends") << Cual::Leyendas << QStringLiteral("LeyAyuda.txt");
        QTest::newRow("letters") << Cual::Celda << QStringLiteral("CelAyuda.txt");
    }
    void laAyudaAbreSuArchivoYDevuelveElFocoALaLista()
    {
        QFETCH(Cual, cual);
        QFETCH(QString, archivo);
        Estado e;
        Registro r;
        AbrirShell::Instalar(&r);
        auto w = abrir(e.mv, cual);
        QVERIFY(QTest::qWaitForWindowExposed(w.get(), Espera::Ms));
        w->activateWindow();
        w->TxtBuscar->setFocus();
        QTest::mouseClick(w->CmdAyuda, Qt::LeftButton);
        AbrirShell::Instalar(nullptr);
        QCOMPARE(r.destinos, QStringList{e.ruta(archivo)});
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->CmbObra));
    }

    void losTextosDeAyudaEstanJuntoAlPrograma()
    {
        // The build copies them beside the test programs' parent folder, where the program lies.
        for (const char *nombre : {"LeyAyuda.txt", "CelAyuda.txt"}) {
            QFile f(QCoreApplication::applicationDirPath() + QStringLiteral("/../") + QLatin1String(nombre));
            QVERIFY2(f.open(QIODevice::ReadOnly), nombre);
            const QString t = QString::fromUtf8(f.readAll());
            QVERIFY(t.size() > 1000);
            QVERIFY(t.contains(QStringLiteral("Ir a marca")));
        }
    }

    void unaUnidadSinEscribirSeMuestraVacia()
    {
        Estado e;
        FrmLeyendas w(e.mv);
        w.show();
        for (int i = 0; i < 16; ++i) {
            elegir(w, i);
            for (int u = 1; u < w.NumUnidades; ++u)
                w.ImgSiguiente_Click();
            QCOMPARE(w.UnidadActual, w.NumUnidades);
            QCOMPARE(w.TxtCapLey()->Texto(), e.mv.TextoLeyenda(i + 1, w.NumUnidades));
            w.ImgCopiarLey()->setFocus();
            w.ImgCopiarLey_Click();
            QVERIFY(QGuiApplication::clipboard()->text().count(QStringLiteral("Capítulo: ")) == w.NumUnidades);
        }
    }
};

QTEST_MAIN(TstLector)
#include "tst_lector.moc"
