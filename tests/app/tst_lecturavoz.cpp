// Reading aloud in the poem, reader and documentation windows, with a stand-in voice that says
// nothing and finishes each piece when the test tells it to.
#include "../poems/Ventanas.h"
#include "../reader/Lector.h"
#include "gallery/Documentos.h"
#include "gallery/FrmDocs.h"
#include "platform/Voz.h"
#include "poems/MaquetaRimas.h"
#include "poems/Rimas.h"
#include "shell/ImagenBoton.h"
#include "shell/LectorVoz.h"
#include "shell/Posiciones.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace {
class VozFalsa : public Voz {
public:
    bool preparada = true;
    bool responde = true;  // false: a voice that takes every text and never begins one
    QStringList dichos;
    bool hablando = false;
    int calladas = 0;

    bool Preparada() override { return preparada; }
    QString Motivo() const override { return QStringLiteral("No se puede leer en voz alta: no hay voz."); }
    QString NombreVoz() const override { return QStringLiteral("falsa"); }
    void Decir(const QString &t) override
    {
        dichos << t;
        hablando = true;
        if (responde)
            emit Empezada();
    }
    void Callar() override
    {
        hablando = false;
        ++calladas;
    }
    // The piece being said comes to its end; waits until the reader has said the next one or
    // stopped. False when nothing was being said or the reader never went on: the caller's
    // QVERIFY then ends the test there, instead of a later check failing for this one.
    [[nodiscard]] bool Terminar()
    {
        if (!hablando)
            return false;
        hablando = false;
        const qsizetype antes = dichos.size();
        const int calladasAntes = calladas;
        emit Dicha();
        const auto siguio = [&] { return dichos.size() > antes || calladas > calladasAntes; };
        QDeadlineTimer fin(Espera::Ms);
        while (!siguio() && !fin.hasExpired())
            QTest::qWait(10);
        return siguio();
    }
};

// What a box shows selected, its line breaks as the text has them.
QString seleccion(const QPlainTextEdit *caja)
{
    return caja->textCursor().selectedText().replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
}

QAction *accionDelMenu(QPlainTextEdit *caja)
{
    emit caja->customContextMenuRequested(QPoint(5, 5));
    QMenu *menu = caja->findChild<QMenu *>(QStringLiteral("MenuLectura"));
    return menu ? menu->findChild<QAction *>(QStringLiteral("AccionLectura")) : nullptr;
}

// The documentation window, opened from the menu.
struct Documentacion {
    QTemporaryDir dir;
    ModVar mv;
    FrmMain menu{mv, dir.path()};
    QPointer<FrmDocs> docs;
    Documentacion()
    {
        menu.show();
        menu.Cmd(FrmMain::Textos)->click();
        docs = menu.Documentacion();
    }
};

// What the word on the voice says.
QString textoDe(const QDialog *aviso)
{
    const QLabel *l = aviso->findChild<QLabel *>(QStringLiteral("TextoAviso"));
    return l ? l->text() : QString();
}

void pulsar(QWidget *w, int tecla)
{
    w->activateWindow();
    QTRY_VERIFY(w->isActiveWindow());
    QTest::keyClick(w, Qt::Key(tecla));
}
}

class TstLecturaVoz : public QObject {
    Q_OBJECT
    VozFalsa *voz_ = nullptr;

private slots:
    void init()
    {
        voz_ = new VozFalsa;
        LectorVoz::FijarVoz(voz_);
        LectorVoz::EscalaPausas() = 0;
        LectorVoz::Avisado() = false;
        LectorVoz::EsperaVoz() = 6000;
    }
    void cleanup()
    {
        LectorVoz::FijarVoz(nullptr);
        delete voz_;
    }

    void laRimaLargaSeLeeVersoAVersoPasandoSusPaginas()
    {
        Ventanas v;
        v.teclear(QStringLiteral("71"));
        FrmRimas *visor = v.visor();
        CajaRima *caja = visor->TxtRima(71);
        const QList<MaquetaRimas::Pagina> paginas = MaquetaRimas::Paginas(*caja);
        const QList<Lectura::Pieza> versos = Lectura::Versos(caja->Texto());
        // The key is pressed where the focus is: in the navigator.
        pulsar(v.nr(), LectorVoz::Tecla);
        QVERIFY(visor->Lector()->Leyendo());
        QCOMPARE(voz_->dichos, QStringList{QStringLiteral("71")});
        QList<int> paginasOidas;
        for (const Lectura::Pieza &verso : versos) {
            QVERIFY(voz_->Terminar());
            QCOMPARE(voz_->dichos.last(), verso.voz);
            QCOMPARE(caja->InicioSeleccion(), verso.inicio);
            QCOMPARE(caja->LargoSeleccion(), verso.largo);
            // The page counter names the page in sight, and the verse lies on it.
            const MaquetaRimas::Pagina &p = paginas.at(v.mv.PaginaActual - 1);
            QCOMPARE(caja->PrimeraLineaVisible(), p.primeraLinea);
            QVERIFY(caja->LineaDe(verso.inicio) >= p.primeraLinea);
            QVERIFY(caja->LineaDe(verso.inicio + verso.largo) <= p.ultimaLinea);
            if (paginasOidas.isEmpty() || paginasOidas.last() != v.mv.PaginaActual)
                paginasOidas << v.mv.PaginaActual;
        }
        QCOMPARE(paginasOidas, (QList<int>{1, 2, 3, 4, 5, 6}));
        QVERIFY(voz_->Terminar());
        QVERIFY(!visor->Lector()->Leyendo());
        QCOMPARE(v.mv.PaginaActual, qint16(6));
        QCOMPARE(v.rimaVisible(), 71);
    }

    void unaRimaDeOtraPaginaSeLeeDesdeSuTitulo()
    {
        // Left on its third page, poem 42 is read from the top: the arrows turn it back.
        Ventanas v;
        v.teclear(QStringLiteral("42"));
        v.visor()->ImgPagSig_Click();
        v.visor()->ImgPagSig_Click();
        QCOMPARE(v.mv.PaginaActual, qint16(3));
        v.visor()->Lector()->Alternar();
        QCOMPARE(voz_->dichos.first(), QStringLiteral("42"));
        // Back on its first page while its number is said.
        QCOMPARE(v.mv.PaginaActual, qint16(1));
        QCOMPARE(v.visor()->TxtRima(42)->PrimeraLineaVisible(), 0);
        QVERIFY(voz_->Terminar());
        QCOMPARE(v.mv.PaginaActual, qint16(1));
        QCOMPARE(v.visor()->TxtRima(42)->PrimeraLineaVisible(), 0);
        // The dedication poem is announced by its title.
        v.teclear(QStringLiteral("00"));
        QVERIFY(!v.visor()->Lector()->Leyendo());
        v.visor()->Lector()->Alternar();
        QCOMPARE(voz_->dichos.last(), QStringLiteral("a Oralda"));
    }

    void cadaGestoDelNavegadorDetieneLaRima_data()
    {
        QTest::addColumn<int>("gesto");
        QTest::newRow("la tecla otra vez") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("otra rima") << 2;
        QTest::newRow("copiar") << 3;
        QTest::newRow("buscar") << 4;
        QTest::newRow("la flecha de página") << 5;
        QTest::newRow("cerrar") << 6;
    }
    void cadaGestoDelNavegadorDetieneLaRima()
    {
        QFETCH(int, gesto);
        Ventanas v;
        v.teclear(QStringLiteral("05"));
        pulsar(v.nr(), LectorVoz::Tecla);
        QVERIFY(voz_->Terminar());
        QVERIFY(voz_->Terminar());
        QPointer<FrmRimas> visor = v.visor();
        QVERIFY(visor->Lector()->Leyendo());
        const int dichos = int(voz_->dichos.size());
        switch (gesto) {
        case 0: pulsar(v.nr(), LectorVoz::Tecla); break;
        case 1: pulsar(v.nr(), Qt::Key_Escape); break;
        case 2:
            v.teclear(QStringLiteral("12"));
            QCOMPARE(v.rimaVisible(), 12);
            break;
        case 3:
            v.nr()->ImgCopiar_Click();
            QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("5\r\n\r\n")));
            break;
        case 4:
            v.nr()->TxtBuscar->setText(QStringLiteral("rueda"));
            v.nr()->ImgBuscar_Click();
            break;
        case 5:
            // The arrow does what it always does: a two-page poem goes to its end.
            visor->ImgPagSig()->Click();
            QCOMPARE(visor->TxtRima(5)->PrimeraLineaVisible(),
                     visor->TxtRima(5)->TotalLineas() - visor->TxtRima(5)->LineasVisibles());
            break;
        case 6:
            v.nr()->close();
            QTRY_VERIFY(!visor);
            break;
        }
        if (visor)
            QVERIFY(!visor->Lector()->Leyendo());
        QVERIFY(voz_->calladas > 0);
        QVERIFY(!voz_->hablando);
        QCOMPARE(int(voz_->dichos.size()), dichos);
    }

    void elCapituloSigueEnElSiguienteHastaElFinDeLaLeyenda()
    {
        Estado e;
        e.vaciar();
        const QStringList capitulos = {QStringLiteral("   Uno. -¿Dos? -dijo.\r\n\r\n   Tres.\r\n"),
                                       QStringLiteral("   Cuatro.\r\n"), QStringLiteral("   * * *\r\n"),
                                       QStringLiteral("   Cinco, D. Gil.\r\n")};
        for (int c = 1; c <= 4; ++c)
            e.mv.TextoLeyenda(1, c) = capitulos.at(c - 1);
        auto w = abrir(e.mv, Cual::Leyendas);
        const QString titulo = w->CmbObra->currentText();
        pulsar(w.get(), LectorVoz::Tecla);
        QCOMPARE(voz_->dichos.last(), titulo + QStringLiteral(". Capítulo 1."));
        const QStringList esperados = {QStringLiteral("Uno."), QStringLiteral("¿Dos? dijo."), QStringLiteral("Tres."),
                                       QStringLiteral("Capítulo 2."), QStringLiteral("Cuatro."),
                                       QStringLiteral("Capítulo 3."), QStringLiteral("Capítulo 4."),
                                       QStringLiteral("Cinco, don Gil.")};
        const QStringList marcados = {QStringLiteral("Uno."), QStringLiteral("-¿Dos? -dijo."), QStringLiteral("Tres."),
                                      QString(), QStringLiteral("Cuatro."), QString(), QString(),
                                      QStringLiteral("Cinco, D. Gil.")};
        for (int i = 0; i < esperados.size(); ++i) {
            QVERIFY(voz_->Terminar());
            QCOMPARE(voz_->dichos.last(), esperados.at(i));
            if (!marcados.at(i).isEmpty())
                QCOMPARE(seleccion(w->TxtUnidad), marcados.at(i));
        }
        // Chapter 3 is a separator alone: it was marked and passed over in silence.
        QCOMPARE(w->UnidadActual, qint16(4));
        QCOMPARE(w->LblUnidad->text(), QStringLiteral("Capítulo ") + e.mv.Romanos(4).texto());
        QVERIFY(voz_->Terminar());
        QVERIFY(!w->Lector->Leyendo());
        QCOMPARE(w->UnidadActual, qint16(4));
        QCOMPARE(w->ObraActual, qint16(0));
    }

    void laCartaSeLeeDesdeElCursor()
    {
        Estado e;
        auto w = abrir(e.mv, Cual::Celda);
        w->SeleccionarObra(1);
        const QString texto = w->TxtUnidad->Texto();
        const QList<Lectura::Pieza> frases = Lectura::Frases(texto);
        QVERIFY(frases.size() > 4);
        // The caret inside the third sentence: the reading begins with it, with no heading.
        w->TxtUnidad->Seleccionar(frases.at(2).inicio + 2, 0);
        w->Lector->Empezar();
        QCOMPARE(voz_->dichos, QStringList{frases.at(2).voz});
        QCOMPARE(w->TxtUnidad->InicioSeleccion(), frases.at(2).inicio);
        QCOMPARE(w->TxtUnidad->LargoSeleccion(), frases.at(2).largo);
        // Brought into view as a search hit is.
        const QRect cursor = w->TxtUnidad->cursorRect();
        QVERIFY(w->TxtUnidad->viewport()->rect().contains(cursor));
        w->Lector->Detener();
        // From the top of the second page: its heading, then the first sentence.
        w->ImgSiguiente_Click();
        w->Lector->Empezar();
        QCOMPARE(voz_->dichos.last(), QStringLiteral("Página 2 de 2."));
        QVERIFY(voz_->Terminar());
        QCOMPARE(voz_->dichos.last(), Lectura::Frases(w->TxtUnidad->Texto()).first().voz);
        // The end of the letter's last page ends the reading: it does not go on into the next letter.
        for (int i = 0; i < 500 && w->Lector->Leyendo(); ++i)
            QVERIFY(voz_->Terminar());
        QVERIFY(!w->Lector->Leyendo());
        QCOMPARE(w->ObraActual, qint16(1));
        QCOMPARE(w->UnidadActual, qint16(2));
    }

    void cadaGestoDelLectorLoDetiene_data()
    {
        QTest::addColumn<int>("gesto");
        QTest::newRow("la tecla otra vez") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("otra leyenda") << 2;
        QTest::newRow("capítulo siguiente") << 3;
        QTest::newRow("capítulo anterior") << 4;
        QTest::newRow("buscar") << 5;
        QTest::newRow("copiar capítulo") << 6;
        QTest::newRow("copiar leyenda") << 7;
        QTest::newRow("marca") << 8;
        QTest::newRow("el menú de la caja") << 9;
        QTest::newRow("cerrar") << 10;
    }
    void cadaGestoDelLectorLoDetiene()
    {
        QFETCH(int, gesto);
        Estado e;
        auto w = abrir(e.mv, Cual::Leyendas);
        w->ImgSiguiente_Click();
        w->Lector->Empezar();
        QVERIFY(voz_->Terminar());
        QVERIFY(voz_->Terminar());
        QVERIFY(w->Lector->Leyendo());
        const int dichos = int(voz_->dichos.size());
        // Each control does just what it does when nobody listens.
        switch (gesto) {
        case 0: pulsar(w.get(), LectorVoz::Tecla); break;
        case 1: pulsar(w.get(), Qt::Key_Escape); break;
        case 2:
            elegir(*w, 3);
            QCOMPARE(w->UnidadActual, qint16(1));
            QCOMPARE(w->ObraActual, qint16(3));
            break;
        case 3: w->ImgSiguiente->Click(); QCOMPARE(w->UnidadActual, qint16(3)); break;
        case 4: w->ImgAnterior->Click(); QCOMPARE(w->UnidadActual, qint16(1)); break;
        case 5:
            w->TxtBuscar->setText(QStringLiteral("Oronda"));
            w->ImgBuscar->Click();
            QCOMPARE(w->Busqueda.TotalEncontrados, 1);
            break;
        case 6:
            w->ImgCopiarUnidad->Click();
            QVERIFY(QGuiApplication::clipboard()->text().contains(w->TxtUnidad->Texto()));
            break;
        case 7: w->ImgCopiarObra->Click(); break;
        case 8: w->ImgMarcador->Click(); QVERIFY(QFile::exists(w->RutaMarca())); break;
        case 9: {
            QAction *a = accionDelMenu(w->TxtUnidad);
            QVERIFY(a);
            QCOMPARE(a->text(), LectorVoz::TextoDetener + QStringLiteral("\tF5"));
            a->trigger();
            break;
        }
        case 10: w->close(); break;
        }
        QVERIFY(!w->Lector->Leyendo());
        QVERIFY(!voz_->hablando);
        QCOMPARE(int(voz_->dichos.size()), dichos);
    }

    void elMenuDeLaCajaEmpiezaLaLectura()
    {
        Estado e;
        auto w = abrir(e.mv, Cual::Leyendas);
        QAction *a = accionDelMenu(w->TxtUnidad);
        QVERIFY(a);
        QCOMPARE(a->text(), LectorVoz::TextoLeer + QStringLiteral("\tF5"));
        // The box's own entries are still there.
        QVERIFY(qobject_cast<QMenu *>(a->parent())->actions().size() > 2);
        a->trigger();
        QVERIFY(w->Lector->Leyendo());
    }

    void laDocumentacionSeLeeYOtraPaginaLaDetiene()
    {
        Documentacion d;
        FrmDocs *docs = d.docs;
        QVERIFY(docs);
        const QList<Lectura::Pieza> frases = Lectura::Frases(Documentos::Pagina(0));
        const MapaPosiciones mapa(Documentos::Pagina(0));
        pulsar(docs, LectorVoz::Tecla);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(voz_->dichos.last(), frases.at(i).voz);
            const QTextCursor c = docs->TxtDocs(0)->textCursor();
            QCOMPARE(mapa.aTexto(c.selectionStart()), frases.at(i).inicio);
            QCOMPARE(mapa.aTexto(c.selectionEnd()), frases.at(i).inicio + frases.at(i).largo);
            QVERIFY(voz_->Terminar());
        }
        docs->ImgMenuOff_MouseMove(2);
        QVERIFY(!docs->Lector()->Leyendo());
        QCOMPARE(docs->PaginaMostrada(), 2);
        docs->close();
    }

    void laDocumentacionSeLeeDesdeLoQueSeVe()
    {
        Documentacion d;
        FrmDocs *docs = d.docs;
        QVERIFY(docs);
        QPlainTextEdit *caja = docs->TxtDocs(0);
        const QList<Lectura::Pieza> frases = Lectura::Frases(Documentos::Pagina(0));
        const MapaPosiciones mapa(Documentos::Pagina(0));
        auto aLaVista = [caja, &mapa](int offset) {
            QTextCursor c(caja->document());
            c.setPosition(mapa.aDocumento(offset));
            return caja->viewport()->rect().contains(caja->cursorRect(c));
        };
        // Scrolled half-way down, the caret left at the top: the reading begins with the first
        // sentence that begins in sight, and the page stays where it is.
        QScrollBar *barra = caja->verticalScrollBar();
        QVERIFY(barra->maximum() > 0);
        barra->setValue(barra->maximum() / 2);
        const int vista = barra->value();
        const int arriba = mapa.aTexto(caja->cursorForPosition(QPoint(0, 0)).position());
        int k = 0;
        while (frases.at(k).inicio < arriba)
            ++k;
        QVERIFY(k > 0 && aLaVista(frases.at(k).inicio));
        pulsar(docs, LectorVoz::Tecla);
        QCOMPARE(voz_->dichos, QStringList{frases.at(k).voz});
        QVERIFY(barra->value() >= vista);
        QVERIFY(aLaVista(frases.at(k).inicio));
        docs->Lector()->Detener();
        // The caret in sight, in a later sentence: from there.
        QVERIFY(aLaVista(frases.at(k + 1).inicio + 1));
        QTextCursor c(caja->document());
        c.setPosition(mapa.aDocumento(frases.at(k + 1).inicio + 1));
        caja->setTextCursor(c);
        pulsar(docs, LectorVoz::Tecla);
        QCOMPARE(voz_->dichos.last(), frases.at(k + 1).voz);
        docs->close();
    }

    void sinVozLoDiceUnaSolaVezYNadaCambia()
    {
        voz_->preparada = false;
        Estado e;
        auto w = abrir(e.mv, Cual::Leyendas);
        const QString texto = w->TxtUnidad->Texto();
        pulsar(w.get(), LectorVoz::Tecla);
        QDialog *aviso = nullptr;
        QTRY_VERIFY((aviso = w->findChild<QDialog *>(QStringLiteral("AvisoVoz"))));
        QCOMPARE(textoDe(aviso), voz_->Motivo());
        QCOMPARE(aviso->findChild<QPushButton *>()->text(), QStringLiteral("Aceptar"));
        QCOMPARE(aviso->windowModality(), Qt::NonModal);
        QVERIFY(!w->Lector->Leyendo());
        aviso->accept();
        QTRY_VERIFY(!w->findChild<QDialog *>(QStringLiteral("AvisoVoz")));
        // Once a run: the key then does nothing, and the window works as ever.
        pulsar(w.get(), LectorVoz::Tecla);
        Espera::Atendido();
        QVERIFY(!w->findChild<QDialog *>(QStringLiteral("AvisoVoz")));
        QVERIFY(voz_->dichos.isEmpty());
        w->ImgSiguiente_Click();
        QCOMPARE(w->UnidadActual, qint16(2));
        QCOMPARE(w->TxtUnidad->InicioSeleccion(), 0);
    }

    void unaVozQueNoRespondeSeDejaYSeDiceUnaVez_data()
    {
        QTest::addColumn<bool>("empieza");
        QTest::newRow("nunca empieza") << false;
        QTest::newRow("empieza y nunca acaba") << true;
    }
    void unaVozQueNoRespondeSeDejaYSeDiceUnaVez()
    {
        // The voice takes the text and never begins it, or never ends it: the reading gives it
        // up, says why once, and the window works as ever.
        QFETCH(bool, empieza);
        voz_->responde = empieza;
        LectorVoz::EsperaVoz() = 200;
        Estado e;
        auto w = abrir(e.mv, Cual::Leyendas);
        pulsar(w.get(), LectorVoz::Tecla);
        QVERIFY(w->Lector->Leyendo());
        QDialog *aviso = nullptr;
        QTRY_VERIFY((aviso = w->findChild<QDialog *>(QStringLiteral("AvisoVoz"))));
        QCOMPARE(textoDe(aviso), LectorVoz::TextoNoResponde);
        QVERIFY(!w->Lector->Leyendo());
        QVERIFY(voz_->calladas > 0);
        QCOMPARE(voz_->dichos.size(), 1);
        // Pressed as a user presses it: once it is on screen and active. Accepted before its own
        // activation came, it would hand the activation back to a window that still had it, and
        // then take it as it went.
        QTRY_VERIFY(aviso->isActiveWindow());
        aviso->accept();
        QTRY_VERIFY(!w->findChild<QDialog *>(QStringLiteral("AvisoVoz")));
        QTRY_VERIFY(w->isActiveWindow());
        // Tried again, it is given up again, without a second word.
        pulsar(w.get(), LectorVoz::Tecla);
        QVERIFY(w->Lector->Leyendo());
        QTRY_VERIFY(!w->Lector->Leyendo());
        QVERIFY(!w->findChild<QDialog *>(QStringLiteral("AvisoVoz")));
        w->ImgSiguiente_Click();
        QCOMPARE(w->UnidadActual, qint16(2));
    }

    void unaSolaVentanaLeeALaVez()
    {
        Estado e;
        auto leyendas = abrir(e.mv, Cual::Leyendas);
        auto cartas = abrir(e.mv, Cual::Celda);
        leyendas->Lector->Empezar();
        cartas->Lector->Empezar();
        QVERIFY(!leyendas->Lector->Leyendo());
        QVERIFY(cartas->Lector->Leyendo());
        const int dichos = int(voz_->dichos.size());
        QVERIFY(voz_->Terminar());
        QCOMPARE(int(voz_->dichos.size()), dichos + 1);
        QCOMPARE(seleccion(cartas->TxtUnidad).isEmpty(), false);
        QCOMPARE(leyendas->TxtUnidad->LargoSeleccion(), 0);
    }
};

QTEST_MAIN(TstLecturaVoz)
#include "tst_lecturavoz.moc"
