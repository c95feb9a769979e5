#include "Lector.h"
#include "shell/BotonGrafico.h"
#include "shell/CajaTexto.h"
#include "shell/ImagenBoton.h"

#include <QRadioButton>

namespace {
struct Acierto {
    int obra, unidad, inicio, largo;
    bool operator==(const Acierto &o) const
    {
        return obra == o.obra && unidad == o.unidad && inicio == o.inicio && largo == o.largo;
    }
};
QDebug operator<<(QDebug d, const Acierto &a)
{
    return d << "(" << a.obra << a.unidad << a.inicio << a.largo << ")";
}
Acierto donde(const WorkReader &w)
{
    return {w.ObraActual, w.UnidadActual, w.TxtUnidad->InicioSeleccion(), w.TxtUnidad->LargoSeleccion()};
}

// Presses the search button until the result panel comes up; the hits on the way.
QList<Acierto> recorrer(WorkReader &w)
{
    QList<Acierto> aciertos;
    for (int i = 0; i < 200 && w.PicFinBus->isHidden(); ++i) {
        w.ImgBuscar_Click();
        if (w.PicFinBus->isHidden())
            aciertos << donde(w);
    }
    return aciertos;
}

// Waits until the window can hold the focus.
void activa(QWidget &w)
{
    QVERIFY(QTest::qWaitForWindowExposed(&w, Espera::Ms));
    w.activateWindow();
    QTRY_VERIFY(w.isActiveWindow());
}
}

class TstBusqueda : public QObject {
    Q_OBJECT
private slots:
    void sinTextoQueBuscarPideUnoYNoMueveNada_data()
    {
        QTest::addColumn<Cual>("cual");
        QTest::addColumn<QString>("caja");
        QTest::newRow("legends, the placeholder") << Cual::Leyendas << QStringLiteral("Texto a buscar...");
        QTest::newRow("letters, the placeholder") << Cual::Celda << QStringLiteral("Texto a buscar...");
        // Nothing to search: the next press would find the same place for ever.
        QTest::newRow("blanks only") << Cual::Leyendas << QStringLiteral("   ");
        QTest::newRow("empty") << Cual::Celda << QString();
    }
    void sinTextoQueBuscarPideUnoYNoMueveNada()
    {
        QFETCH(Cual, cual);
        QFETCH(QString, caja);
        Estado e;
        auto w = abrir(e.mv, cual);
        activa(*w);
        w->SeleccionarObra(2);
        w->ImgSiguiente_Click();
        w->TxtBuscar->setText(caja);
        QTest::mouseClick(w->ImgBuscar, Qt::LeftButton);
        QCOMPARE(w->TxtBuscar->text(), QStringLiteral("Escriba el texto..."));
        QTRY_VERIFY(w->TxtBuscar->hasFocus());
        QCOMPARE(w->TxtBuscar->selectedText(), QStringLiteral("Escriba el texto..."));
        QCOMPARE(w->ObraActual, qint16(2));
        QCOMPARE(w->UnidadActual, qint16(2));
        // A second press before typing does nothing.
        QTest::mouseClick(w->ImgBuscar, Qt::LeftButton);
        QCOMPARE(w->TxtBuscar->text(), QStringLiteral("Escriba el texto..."));
        QCOMPARE(w->ObraActual, qint16(2));
        QCOMPARE(w->UnidadActual, qint16(2));
        QVERIFY(w->PicFinBus->isHidden());
        // Typing replaces the selected prompt.
        QTest::keyClicks(w->TxtBuscar, QStringLiteral("luna"));
        QCOMPARE(w->TxtBuscar->text(), QStringLiteral("luna"));
        // A click that brings the focus back selects the whole text, ready to be typed over.
        w->CmbObra->setFocus();
        QTest::mouseClick(w->TxtBuscar, Qt::LeftButton, {}, QPoint(6, 6));
        QTRY_VERIFY(w->TxtBuscar->hasFocus());
        QCOMPARE(w->TxtBuscar->selectedText(), QStringLiteral("luna"));
        // Once it has the focus, a click places the caret as usual.
        QTest::mouseClick(w->TxtBuscar, Qt::LeftButton, {}, QPoint(6, 6));
        QCOMPARE(w->TxtBuscar->selectedText(), QString());
    }

    void unaBusquedaRecorreLasObrasEnOrdenYTermina()
    {
        Estado e;
        e.vaciar();
        e.mv.TextoCarta(1, 1) = QStringLiteral("Amor primero.\r\nY amor.");
        e.mv.TextoCarta(1, 3) = QStringLiteral("sin nada");
        e.mv.TextoCarta(2, 2) = QStringLiteral("AMOR");
        e.mv.TextoCarta(9, 3) = QStringLiteral("el amor al final amor");
        FrmCelda w(e.mv);
        w.show();
        w.SeleccionarObra(3);
        w.ImgSiguiente_Click();
        w.TxtBuscar->setText(QStringLiteral("amor"));
        const QList<Acierto> esperados{{0, 1, 0, 4}, {0, 1, 17, 4}, {1, 2, 0, 4}, {8, 3, 3, 4}, {8, 3, 17, 4}};
        QCOMPARE(recorrer(w), esperados);
        QVERIFY(!w.PicFinBus->isHidden());
        QCOMPARE(w.PicFinBus->pos(), QPoint(402, 0));
        QCOMPARE(w.LblTotalBus->text(), QStringLiteral("5"));
        // Back at the latest hit, selected again.
        QCOMPARE(donde(w), (Acierto{8, 3, 17, 4}));
        QCOMPARE(w.LblPagNum()->text(), QStringLiteral("Página: 3 de 3"));
        QCOMPARE(visibles(w.ImgTitulo), QList<int>{8});

        QTest::mouseClick(w.CmdActual, Qt::LeftButton);
        QVERIFY(w.PicFinBus->isHidden());
        QCOMPARE(w.TxtBuscar->text(), QStringLiteral("Texto a buscar..."));
        QCOMPARE(donde(w), (Acierto{8, 3, 17, 4}));

        // "Inicial" goes back to where the search began, from the top.
        w.ImgAnterior_Click();
        w.TxtBuscar->setText(QStringLiteral("AMOR"));
        recorrer(w);
        QCOMPARE(w.LblTotalBus->text(), QStringLiteral("5"));
        QTest::mouseClick(w.CmdInicial, Qt::LeftButton);
        QVERIFY(w.PicFinBus->isHidden());
        QCOMPARE(w.TxtBuscar->text(), QStringLiteral("Texto a buscar..."));
        QCOMPARE(donde(w), (Acierto{8, 2, 0, 0}));
        QCOMPARE(w.LblPagNum()->text(), QStringLiteral("Página: 2 de 3"));
    }

    void elFinVuelveAlUltimoAcierto_data()
    {
        QTest::addColumn<int>("carta");
        QTest::addColumn<int>("pagina");
        QTest::newRow("a letter in the middle") << 2 << 1;
        QTest::newRow("the last letter, not its last page") << 9 << 2;
    }
    void elFinVuelveAlUltimoAcierto()
    {
        // The walk goes on to the last page of the last letter; the end brings the hit back.
        QFETCH(int, carta);
        QFETCH(int, pagina);
        Estado e;
        e.vaciar();
        e.mv.TextoCarta(carta, pagina) = QStringLiteral("una luna sola");
        FrmCelda w(e.mv);
        w.show();
        w.TxtBuscar->setText(QStringLiteral("luna"));
        const Acierto hallado{carta - 1, pagina, 4, 4};
        QCOMPARE(recorrer(w), QList<Acierto>{hallado});
        QVERIFY(!w.PicFinBus->isHidden());
        QCOMPARE(donde(w), hallado);
        QCOMPARE(w.TxtUnidad->Texto(), w.TextoUnidad(carta - 1, pagina));
        QCOMPARE(visibles(w.ImgTitulo), QList<int>{carta - 1});
    }

    void loQueEncuentraUnTexto_data()
    {
        QTest::addColumn<QString>("unidad");
        QTest::addColumn<QString>("buscado");
        QTest::addColumn<QList<int>>("inicios");
        QTest::addColumn<int>("largo");
        QTest::newRow("small and capitals") << "amor, Amor y AMOR" << "amor" << QList<int>{0, 6, 13} << 4;
        QTest::newRow("an accent is never its plain letter") << "cancion y CANCIÓN" << "canción" << QList<int>{10} << 7;
        QTest::newRow("the plain letter never its accent") << "canción" << "cancion" << QList<int>{} << 7;
        QTest::newRow("overlaps are skipped") << "aaaa" << "aa" << QList<int>{0, 2} << 2;
        QTest::newRow("a trailing blank is matched, not marked") << "amor amorío amor" << "amor " << QList<int>{0} << 4;
        QTest::newRow("a leading blank is matched, not marked") << "el amor" << " amor" << QList<int>{3} << 4;
        QTest::newRow("eñe") << "Ña ña" << "ña" << QList<int>{0, 3} << 2;
        QTest::newRow("across a line break") << "fin\r\nfin" << "n\r\nf" << QList<int>{2} << 4;
        // Typed with the accent apart, it is composed as the poem search and the whole-works search
        // compose it, and marks the composed word.
        QTest::newRow("an accent typed apart")
            << "corazon y corazón" << QString("coraz" + QString(QChar(u'o')) + QChar(0x0301) + "n") << QList<int>{10} << 7;
        QTest::newRow("an accent typed apart, with blanks")
            << "el corazón late" << QString(" coraz" + QString(QChar(u'o')) + QChar(0x0301) + "n ") << QList<int>{3} << 7;
    }
    void loQueEncuentraUnTexto()
    {
        QFETCH(QString, unidad);
        QFETCH(QString, buscado);
        QFETCH(QList<int>, inicios);
        QFETCH(int, largo);
        Estado e;
        e.vaciar();
        e.mv.TextoCarta(1, 1) = unidad;
        FrmCelda w(e.mv);
        w.show();
        w.TxtBuscar->setText(buscado);
        QList<int> hallados;
        for (const Acierto &a : recorrer(w)) {
            QCOMPARE(a.obra, 0);
            QCOMPARE(a.largo, largo);
            hallados << a.inicio;
        }
        QCOMPARE(hallados, inicios);
        QCOMPARE(w.LblTotalBus->text(), QString::number(inicios.size()));
    }

    void unTextoQueNoEstaEnNingunaParte_data()
    {
        QTest::addColumn<Cual>("cual");
        QTest::addColumn<QPoint>("panel");
        QTest::addColumn<int>("ultimaObra");
        QTest::addColumn<int>("ultimaUnidad");
        QTest::newRow("legends") << Cual::Leyendas << QPoint(420, 8) << 15 << 4;
        QTest::newRow("letters") << Cual::Celda << QPoint(402, 0) << 8 << 3;
    }
    void unTextoQueNoEstaEnNingunaParte()
    {
        QFETCH(Cual, cual);
        QFETCH(QPoint, panel);
        QFETCH(int, ultimaObra);
        QFETCH(int, ultimaUnidad);
        Estado e;
        auto w = abrir(e.mv, cual);
        w->SeleccionarObra(1);
        w->ImgSiguiente_Click();
        w->TxtBuscar->setText(QStringLiteral("qzxq"));
        w->ImgBuscar_Click();
        QVERIFY(!w->PicFinBus->isHidden());
        QCOMPARE(w->PicFinBus->pos(), panel);
        QCOMPARE(w->LblTotalBus->text(), QStringLiteral("0"));
        QCOMPARE(w->ObraActual, qint16(ultimaObra));
        QCOMPARE(w->UnidadActual, qint16(ultimaUnidad));
        QCOMPARE(visibles(w->ImgTitulo), QList<int>{ultimaObra});
        // The button lies under the panel now.
        w->ImgBuscar_Click();
        QCOMPARE(w->LblTotalBus->text(), QStringLiteral("0"));
        w->CmdInicial_Click();
        QCOMPARE(donde(*w), (Acierto{1, 2, 0, 0}));
        QCOMPARE(w->TxtUnidad->Texto(), w->TextoUnidad(1, 2));
    }

    void elPanelTapaLoQueDebe_data()
    {
        QTest::addColumn<Cual>("cual");
        QTest::addColumn<QStringList>("tapados");
        QTest::addColumn<QStringList>("libres");
        QTest::newRow("legends") << Cual::Leyendas
                                 << QStringList{"CmbLeyenda", "CmdAyuda", "TxtBuscar", "ImgBuscar", "ImgCopiarLey"}
                                 << QStringList{"ImgSiguiente", "ImgAnterior", "ImgCopiarCap", "ImgMarcador", "OptIrA",
                                                "OptMarcar", "TxtCapLey", "LblCapNum"};
        QTest::newRow("letters") << Cual::Celda
                                 << QStringList{"TxtBuscar", "CmdAyuda", "OptIrA", "OptMarcar", "ImgMarcador", "ImgBuscar",
                                                "ImgCopiar"}
                                 << QStringList{"CmbCelda", "ImgAnterior", "ImgSiguiente", "TxtPagCar", "LblPagNum"};
    }
    void elPanelTapaLoQueDebe()
    {
        QFETCH(Cual, cual);
        QFETCH(QStringList, tapados);
        QFETCH(QStringList, libres);
        Estado e;
        auto w = abrir(e.mv, cual);
        w->TxtBuscar->setText(QStringLiteral("qzxq"));
        w->ImgBuscar_Click();
        QVERIFY(!w->PicFinBus->isHidden());
        auto delPanel = [&](const QString &nombre) {
            auto *c = w->findChild<QWidget *>(nombre);
            if (!c)
                qFatal("no control %s", qPrintable(nombre));
            const QPoint centro = c->mapTo(w.get(), c->rect().center());
            for (QWidget *x = w->childAt(centro); x; x = x->parentWidget())
                if (x == w->PicFinBus)
                    return true;
            return false;
        };
        for (const QString &n : tapados)
            QVERIFY2(delPanel(n), qPrintable(n));
        for (const QString &n : libres)
            QVERIFY2(!delPanel(n), qPrintable(n));
    }

    void editarEntrePulsacionesEmpiezaDeNuevo()
    {
        Estado e;
        e.vaciar();
        e.mv.TextoLeyenda(1, 1) = QStringLiteral("luna y luna");
        e.mv.TextoLeyenda(3, 2) = QStringLiteral("otra luna");
        FrmLeyendas w(e.mv);
        w.show();
        w.TxtBuscar->setText(QStringLiteral("luna"));
        w.ImgBuscar_Click();
        w.ImgBuscar_Click();
        w.ImgBuscar_Click();
        QCOMPARE(donde(w), (Acierto{2, 2, 5, 4}));
        QCOMPARE(w.Busqueda.TotalEncontrados, 3);
        QTest::keyClick(w.TxtBuscar, Qt::Key_End);
        QTest::keyClick(w.TxtBuscar, Qt::Key_Backspace);
        QTest::keyClicks(w.TxtBuscar, QStringLiteral("a"));
        w.ImgBuscar_Click();
        QCOMPARE(donde(w), (Acierto{0, 1, 0, 4}));
        QCOMPARE(w.Busqueda.TotalEncontrados, 1);
        QCOMPARE(w.Busqueda.ObraInicial, qint16(2));
        QCOMPARE(w.Busqueda.UnidadInicial, qint16(2));
    }

    void moverseEntrePulsacionesSigueDondeSeEsta()
    {
        Estado e;
        e.vaciar();
        e.mv.TextoCarta(1, 1) = QStringLiteral("nieve");
        e.mv.TextoCarta(2, 2) = QStringLiteral("NIEVE y nieve");
        e.mv.TextoCarta(3, 1) = QStringLiteral("nieve");
        FrmCelda w(e.mv);
        w.show();
        w.TxtBuscar->setText(QStringLiteral("nieve"));
        w.ImgBuscar_Click();
        QCOMPARE(donde(w), (Acierto{0, 1, 0, 5}));
        // Another unit: searched from column PosActual + L + 1, so its first word is passed by.
        elegir(w, 1);
        w.ImgSiguiente_Click();
        w.ImgBuscar_Click();
        QCOMPARE(donde(w), (Acierto{1, 2, 8, 5}));
        w.ImgBuscar_Click();
        QCOMPARE(donde(w), (Acierto{2, 1, 0, 5}));
    }

    void laCuentaPasaDe32767()
    {
        Estado e;
        e.vaciar();
        e.mv.TextoCarta(1, 1) = QStringLiteral("eco eco");
        FrmCelda w(e.mv);
        w.show();
        w.TxtBuscar->setText(QStringLiteral("eco"));
        w.ImgBuscar_Click();
        w.Busqueda.TotalEncontrados = 32767;
        w.ImgBuscar_Click();
        w.ImgBuscar_Click();
        QVERIFY(!w.PicFinBus->isHidden());
        QCOMPARE(w.LblTotalBus->text(), QStringLiteral("32768"));
        // The count shows whole, growing to the left.
        QVERIFY(w.LblTotalBus->width() >= w.LblTotalBus->sizeHint().width());
        QCOMPARE(w.LblTotalBus->geometry().right(), 149);
    }

    void recorreTodoLoEscrito()
    {
        Estado e;
        FrmLeyendas w(e.mv);
        w.show();
        int esperados = 0;
        for (int l = 1; l <= 16; ++l)
            for (int c = 1; c <= 10; ++c)
                esperados += int(e.mv.TextoLeyenda(l, c).toUpper().count(QStringLiteral("SIERRA")));
        QVERIFY(esperados > 0);
        w.TxtBuscar->setText(QStringLiteral("Sierra"));
        const QList<Acierto> aciertos = recorrer(w);
        QCOMPARE(aciertos.size(), esperados);
        for (const Acierto &a : aciertos)
            QCOMPARE(w.TextoUnidad(a.obra, a.unidad).mid(a.inicio, a.largo).toUpper(), QStringLiteral("SIERRA"));
        QCOMPARE(w.LblTotalBus->text(), QString::number(esperados));
    }
};

QTEST_MAIN(TstBusqueda)
#include "tst_busqueda.moc"
