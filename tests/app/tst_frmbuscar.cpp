#include "app/FrmBuscar.h"
#include "app/FrmMain.h"
#include "gallery/FrmAutor.h"
#include "gallery/FrmDocs.h"
#include "poems/CajaRima.h"
#include "poems/FrmNR.h"
#include "poems/FrmRimas.h"
#include "poems/MaquetaRimas.h"
#include "reader/CajaLectura.h"
#include "reader/FrmCelda.h"
#include "reader/FrmLeyendas.h"
#include "shell/BotonGrafico.h"
#include "shell/CajaTexto.h"
#include "shell/ImagenBoton.h"
#include "shell/ModVar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QRegularExpression>
#include <QtTest>

using namespace BusquedaObras;

namespace {
int contar(const char *clase)
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        n += w->inherits(clase) && w->isVisible() ? 1 : 0;
    return n;
}

// The first word of at least `minimo` letters that begins at or after `desde`, and where.
QPair<QString, int> palabraDesde(const QString &texto, int desde, int minimo = 6)
{
    static const QRegularExpression palabra(QStringLiteral("\\b\\w+\\b"), QRegularExpression::UseUnicodePropertiesOption);
    auto it = palabra.globalMatch(texto, desde);
    while (it.hasNext()) {
        const auto m = it.next();
        if (m.capturedLength() >= minimo)
            return {m.captured(), int(m.capturedStart())};
    }
    return {QString(), -1};
}
}

class TstFrmBuscar : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    ModVar mv_;
    std::unique_ptr<FrmMain> menu_;

    FrmBuscar *ctrlF(QWidget *ventana)
    {
        ventana->activateWindow();
        if (!QTest::qWaitForWindowActive(ventana, Espera::Ms))
            return nullptr;
        QWidget *foco = ventana->focusWidget() ? ventana->focusWidget() : ventana;
        QTest::keyClick(foco, Qt::Key_F, Qt::ControlModifier);
        return menu_->Buscador();
    }

    // Looks for `texto` in the window now and gives the row of the hit at `inicio` of text
    // `indice` of the works, scrolled into sight; -1 when it is not listed.
    int buscarFila(FrmBuscar *b, const QString &texto, int indice, int inicio)
    {
        b->TxtBuscar->setText(texto);
        b->Buscar();
        const int filas = b->LstResultados->model()->rowCount();
        for (int f = 0; f < filas; ++f)
            if (const Acierto *a = b->AciertoDeFila(f); a && a->texto == indice && a->inicio == inicio) {
                b->LstResultados->scrollTo(b->LstResultados->model()->index(f, 0));
                return f;
            }
        return -1;
    }

    void pulsarFila(FrmBuscar *b, int fila)
    {
        const QRect r = b->LstResultados->visualRect(b->LstResultados->model()->index(fila, 0));
        QTest::mouseClick(b->LstResultados->viewport(), Qt::LeftButton, {}, r.center());
    }

    int indiceDe(const FrmBuscar *b, Seccion s, int obra, int unidad)
    {
        for (int i = 0; i < b->Corpus().NumTextos(); ++i) {
            const Texto &t = b->Corpus().TextoDe(i);
            if (t.seccion == s && t.obra == obra && t.unidad == unidad)
                return i;
        }
        return -1;
    }

private slots:
    void init()
    {
        mv_ = ModVar();
        menu_ = std::make_unique<FrmMain>(mv_, dir_.path());
        menu_->show();
        QVERIFY(QTest::qWaitForWindowExposed(menu_.get(), Espera::Ms));
    }
    void cleanup()
    {
        menu_.reset();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void ctrlFAbreLaMismaVentanaDesdeElMenuYDesdeCadaTexto()
    {
        FrmBuscar *b = ctrlF(menu_.get());
        QVERIFY(b);
        QVERIFY(b->isVisible());
        QCOMPARE(b->windowTitle(), QStringLiteral("Obras de Ortavel - «BUSCAR»"));
        QVERIFY(!(b->windowFlags() & Qt::WindowMinimizeButtonHint));
        QCOMPARE(b->size(), QSize(460, 520));
        QTRY_VERIFY(b->TxtBuscar->hasFocus());
        QVERIFY(!b->ChkPalabras->isChecked());
        QVERIFY(!b->ChkAcentos->isChecked());

        // From each text window the same search window comes back, with what was typed.
        b->TxtBuscar->setText(QStringLiteral("puente"));
        for (int k : {FrmMain::Rimas, FrmMain::Leyendas, FrmMain::Celda, FrmMain::Textos, FrmMain::Info}) {
            menu_->Cmd(k)->click();
            QWidget *ventana = k == FrmMain::Rimas      ? static_cast<QWidget *>(menu_->Navegador())
                               : k == FrmMain::Leyendas ? static_cast<QWidget *>(menu_->VentanaLeyendas())
                               : k == FrmMain::Celda    ? static_cast<QWidget *>(menu_->VentanaCelda())
                               : k == FrmMain::Textos   ? static_cast<QWidget *>(menu_->Documentacion())
                                                        : static_cast<QWidget *>(menu_->Creditos());
            QVERIFY(ventana);
            QCOMPARE(ctrlF(ventana), b);
            QTRY_VERIFY(b->isActiveWindow());
            QCOMPARE(b->TxtBuscar->text(), QStringLiteral("puente"));
            QCOMPARE(b->TxtBuscar->selectedText(), QStringLiteral("puente"));
        }
        QCOMPARE(contar("FrmBuscar"), 1);
        // And in the search window itself, the key selects the box again.
        b->LstResultados->setFocus();
        QTest::keyClick(b->LstResultados, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(b->TxtBuscar->hasFocus());
        QCOMPARE(b->TxtBuscar->selectedText(), QStringLiteral("puente"));
    }

    void laListaSeLlenaTrasUnaPausaPorSecciones()
    {
        FrmBuscar *b = ctrlF(menu_.get());
        QVERIFY(b);
        QAbstractItemModel *m = b->LstResultados->model();
        QCOMPARE(m->rowCount(), 0);
        QTest::keyClicks(b->TxtBuscar, QStringLiteral("puente"));
        QVERIFY(b->TmrBuscar->isActive());
        QCOMPARE(m->rowCount(), 0);  // not before the pause
        QTRY_VERIFY(m->rowCount() > 0);

        const Resultado r = b->Corpus().Buscar(QStringLiteral("puente"));
        QStringList cabeceras;
        int aciertos = 0;
        for (int f = 0; f < m->rowCount(); ++f) {
            if (b->AciertoDeFila(f))
                ++aciertos;
            else
                cabeceras << m->index(f, 0).data().toString();
        }
        QCOMPARE(aciertos, int(r.aciertos.size()));
        QCOMPARE(cabeceras, (QStringList{QStringLiteral("Rimas (%1)").arg(r.cuentas[0]),
                                         QStringLiteral("Leyendas (%1)").arg(r.cuentas[1]),
                                         QStringLiteral("Cartas (%1)").arg(r.cuentas[2]),
                                         QStringLiteral("Documentación (%1)").arg(r.cuentas[3])}));
        QCOMPARE(b->LblEstado->text(), QStringLiteral("%1 lugares: Rimas %2, Leyendas %3, Cartas %4, Documentación %5.")
                                           .arg(r.aciertos.size()).arg(r.cuentas[0]).arg(r.cuentas[1])
                                           .arg(r.cuentas[2]).arg(r.cuentas[3]));
        // A row names its place and shows the words around the hit.
        QVERIFY(m->index(1, 0).data().toString().startsWith(QStringLiteral("Rima ")));
        QVERIFY(m->index(1, 0).data().toString().contains(QStringLiteral("puente")));

        // A common word fills the list at once (its rows' words are made only when drawn).
        QElapsedTimer reloj;
        reloj.start();
        b->TxtBuscar->setText(QStringLiteral("de"));
        b->Buscar();
        QCoreApplication::processEvents();
        qInfo("«de»: %d filas en la lista en %lld ms", m->rowCount(), reloj.elapsed());
        b->TxtBuscar->setText(QStringLiteral("puente"));
        b->Buscar();

        // Down from the box goes to the first place, up from there back to the box.
        QTest::keyClick(b->TxtBuscar, Qt::Key_Down);
        QVERIFY(b->LstResultados->hasFocus());
        QCOMPARE(b->LstResultados->currentIndex().row(), 1);
        QTest::keyClick(b->LstResultados, Qt::Key_Down);
        QCOMPARE(b->LstResultados->currentIndex().row(), 2);
        QTest::keyClick(b->LstResultados, Qt::Key_Up);
        QTest::keyClick(b->LstResultados, Qt::Key_Up);
        QVERIFY(b->TxtBuscar->hasFocus());

        // The options search again at once.
        b->ChkAcentos->click();
        QVERIFY(!b->TmrBuscar->isActive());
        QCOMPARE(m->rowCount() - 4, int(b->Corpus().Buscar(QStringLiteral("puente"), {false, true}).aciertos.size()));

        // Nonsense gets its word and an empty list.
        struct { QString texto; QString empieza; } casos[] = {
            {QStringLiteral("    "), QStringLiteral("Escriba una palabra")},
            {QString(10000, QLatin1Char('x')), QStringLiteral("«xxxxxxxx")},
            {QStringLiteral("☃"), QStringLiteral("El carácter «☃» no aparece")},
        };
        for (const auto &c : casos) {
            b->TxtBuscar->setText(c.texto);
            QTRY_VERIFY(!b->TmrBuscar->isActive());
            QCOMPARE(m->rowCount(), 0);
            QVERIFY2(b->LblEstado->text().startsWith(c.empieza), qPrintable(b->LblEstado->text()));
        }
    }

    void unaRimaEnSuTerceraPaginaConElAciertoElegido()
    {
        // A word on page 3 of poem 42 (five pages) that pages 2 and 4 do not show.
        CajaRima medida(nullptr, 42);
        const QList<MaquetaRimas::Pagina> paginas = MaquetaRimas::Paginas(medida);
        QCOMPARE(paginas.size(), 5);
        const QString texto = medida.Texto();
        QPair<QString, int> w;
        for (int desde = 0; desde < texto.size(); desde = w.second + 1) {
            w = palabraDesde(texto, desde, 5);
            QVERIFY(w.second >= 0);
            const int linea = medida.LineaDe(w.second);
            if (linea >= paginas[2].primeraLinea && linea <= paginas[2].ultimaLinea && linea > paginas[1].ultimaLinea &&
                linea < paginas[3].primeraLinea)
                break;
        }

        // The navigator is among its favourites: a place found elsewhere takes it out of them.
        menu_->Cmd(FrmMain::Rimas)->click();
        FrmNR *nr = menu_->Navegador();
        nr->ImgAnhadir_Click();
        nr->ImgFavoritas_Click();
        QVERIFY(nr->ModoFavoritas());

        FrmBuscar *b = ctrlF(menu_.get());
        QVERIFY(b);
        const int fila = buscarFila(b, w.first, indiceDe(b, Seccion::Rimas, 42, 0), w.second);
        QVERIFY2(fila >= 0, qPrintable(w.first));
        QCOMPARE(b->LstResultados->model()->index(fila, 0).data().toString().left(9), QStringLiteral("Rima 42: "));
        pulsarFila(b, fila);

        FrmRimas *visor = menu_->Visor();
        QCOMPARE(menu_->Navegador(), nr);
        QVERIFY(visor);
        QVERIFY(!nr->ModoFavoritas());
        QVERIFY(nr->TxtBuscar->isEnabled());
        CajaRima *caja = visor->TxtRima(42);
        QVERIFY(caja->isVisible());
        QCOMPARE(visor->LblNumRima()->text(), QStringLiteral("42"));
        QCOMPARE(mv_.RimaActual, qint16(42));
        QCOMPARE(mv_.PaginaActual, qint16(3));
        QCOMPARE(caja->PrimeraLineaVisible(), paginas[2].primeraLinea);
        QCOMPARE(caja->InicioSeleccion(), w.second);
        QCOMPARE(caja->LargoSeleccion(), int(w.first.size()));
        QVERIFY(!visor->ImgPagSig()->visibleRegion().isEmpty());
        // The arrows go on from there: the next page is page 4.
        visor->ImgPagSig_Click();
        QCOMPARE(caja->PrimeraLineaVisible(), paginas[3].primeraLinea);
    }

    void unaLeyendaEnSuCapituloEnLaVentanaYaAbierta()
    {
        menu_->Cmd(FrmMain::Leyendas)->click();
        FrmLeyendas *ley = menu_->VentanaLeyendas();
        QVERIFY(ley);
        // Chapter 3 of the fourth legend, a word well into it.
        const QString capitulo = mv_.TextoLeyenda(4, 3);
        const QPair<QString, int> w = palabraDesde(capitulo, int(capitulo.size() / 2), 7);
        QVERIFY(w.second > 0);

        FrmBuscar *b = ctrlF(ley);
        QVERIFY(b);
        const int fila = buscarFila(b, w.first, indiceDe(b, Seccion::Leyendas, 3, 3), w.second);
        QVERIFY(fila >= 0);
        QVERIFY(b->LstResultados->model()->index(fila, 0).data().toString().startsWith(
            QStringLiteral("El juglar de Montesclaros, capítulo III: ")));
        pulsarFila(b, fila);

        QCOMPARE(menu_->VentanaLeyendas(), ley);
        QCOMPARE(contar("FrmLeyendas"), 1);
        QTRY_VERIFY(ley->isActiveWindow());
        QCOMPARE(ley->ObraActual, qint16(3));
        QCOMPARE(ley->UnidadActual, qint16(3));
        QCOMPARE(ley->CmbLeyenda()->currentIndex(), 3);
        QVERIFY(ley->LblCapNum()->text().startsWith(QStringLiteral("Capítulo III ")));
        QVERIFY(ley->ImgTitLey(3)->isVisible());
        QCOMPARE(ley->TxtCapLey()->Texto(), capitulo);
        QCOMPARE(ley->TxtCapLey()->InicioSeleccion(), w.second);
        QCOMPARE(ley->TxtCapLey()->LargoSeleccion(), int(w.first.size()));
        QVERIFY(ley->TxtCapLey()->textCursor().selectedText().compare(w.first, Qt::CaseInsensitive) == 0);
    }

    void unaCartaYUnaPaginaDeDocumentacion()
    {
        FrmBuscar *b = ctrlF(menu_.get());
        QVERIFY(b);
        // The second page of the fourth letter.
        const QString pagina = mv_.TextoCarta(4, 2);
        const QPair<QString, int> c = palabraDesde(pagina, int(pagina.size() / 2), 7);
        int fila = buscarFila(b, c.first, indiceDe(b, Seccion::Cartas, 3, 2), c.second);
        QVERIFY(fila >= 0);
        QVERIFY(b->LstResultados->model()->index(fila, 0).data().toString().startsWith(QStringLiteral("Carta IV, página 2: ")));
        pulsarFila(b, fila);
        FrmCelda *celda = menu_->VentanaCelda();
        QVERIFY(celda && celda->isVisible());
        QCOMPARE(celda->ObraActual, qint16(3));
        QCOMPARE(celda->UnidadActual, qint16(2));
        QCOMPARE(celda->LblPagNum()->text(), QStringLiteral("Página: 2 de 2"));
        QCOMPARE(celda->TxtPagCar()->InicioSeleccion(), c.second);

        // The biography page, near its end: the page is shown, scrolled to the hit.
        const FrmBuscar *bb = b;
        const QString bio = bb->Corpus().TextoDe(indiceDe(b, Seccion::Documentacion, 1, 0)).texto;
        const QPair<QString, int> d = palabraDesde(bio, int(bio.size()) - 400, 6);
        fila = buscarFila(b, d.first, indiceDe(b, Seccion::Documentacion, 1, 0), d.second);
        QVERIFY(fila >= 0);
        QVERIFY(b->LstResultados->model()->index(fila, 0).data().toString().startsWith(QStringLiteral("Documentación: Biografía: ")));
        b->Elegir(fila);
        FrmDocs *docs = menu_->Documentacion();
        QVERIFY(docs && docs->isVisible());
        QCOMPARE(docs->DocActual(), 1);
        QVERIFY(docs->TxtDocs(1)->isVisible());
        QVERIFY(!docs->TxtDocs(0)->isVisible());
        QCOMPARE(docs->TxtDocs(1)->textCursor().selectedText(), d.first);
        QVERIFY(docs->TxtDocs(1)->verticalScrollBar()->value() > 0);
        // A second result on the same page reuses the window.
        b->Elegir(fila);
        QCOMPARE(menu_->Documentacion(), docs);
        QCOMPARE(contar("FrmDocs"), 1);
    }
};

QTEST_MAIN(TstFrmBuscar)
#include "tst_frmbuscar.moc"
