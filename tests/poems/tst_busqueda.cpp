#include "Ventanas.h"
#include "poems/BusquedaRimas.h"
#include "poems/Rimas.h"
#include "shell/CajaTexto.h"

class TstBusqueda : public QObject {
    Q_OBJECT

    static void buscar(Ventanas &v, const QString &texto)
    {
        if (v.nr()->TxtBuscar->text() != texto)
            v.nr()->TxtBuscar->setText(texto);
        v.nr()->ImgBuscar_Click();
    }

private slots:
    void unaPalabraDeDosRimas()
    {
        // "madreselva" stands in poems 3 and 40 only.
        Ventanas v;
        buscar(v, QStringLiteral("madreselva"));
        QCOMPARE(v.rimaVisible(), 3);
        CajaRima *caja = v.visor()->TxtRima(3);
        QCOMPARE(caja->LargoSeleccion(), 10);
        QCOMPARE(caja->Texto().mid(caja->InicioSeleccion(), 10).toLower(), QStringLiteral("madreselva"));
        buscar(v, QStringLiteral("madreselva"));
        QCOMPARE(v.rimaVisible(), 40);
        buscar(v, QStringLiteral("madreselva"));
        QCOMPARE(v.rimaVisible(), 40);
        QCOMPARE(v.nr()->TxtBuscar->text(), QStringLiteral("No encontrado."));
        QCOMPARE(v.mv.PosBusqueda, qint16(-1));
        buscar(v, QStringLiteral("No encontrado."));
        QCOMPARE(v.rimaVisible(), 40);
        QCOMPARE(v.mv.BusquedaPedida, Falso);
        // Typing over the message starts again at poem 0.
        buscar(v, QStringLiteral("  MADRESELVA "));
        QCOMPARE(v.rimaVisible(), 3);
    }

    void minusculasYAcentos()
    {
        QCOMPARE(BusquedaRimas::Preparar(QStringLiteral("  canción \t ")), QStringLiteral("CANCIÓN \t"));
        QCOMPARE(BusquedaRimas::Posicion(QStringLiteral("una canción"), QStringLiteral("CANCIÓN")), 4);
        QCOMPARE(BusquedaRimas::Posicion(QStringLiteral("una canción"), QStringLiteral("CANCION")), -1);
        QCOMPARE(BusquedaRimas::Posicion(QStringLiteral("una cancion"), BusquedaRimas::Preparar(QStringLiteral("canción"))), -1);
        QCOMPARE(BusquedaRimas::Posicion(QStringLiteral("straße ñandú"), QStringLiteral("ÑANDÚ")), 7);
        Ventanas v;
        buscar(v, QStringLiteral("canción"));
        const int conAcento = v.mv.RimaActual;
        QVERIFY(Rimas::Texto(conAcento).toLower().contains(QStringLiteral("canción")));
        Ventanas w;
        buscar(w, QStringLiteral("cancion"));
        QCOMPARE(w.nr()->TxtBuscar->text(), QStringLiteral("No encontrado."));
    }

    void unAcentoTecleadoAparteEncuentraLoMismo()
    {
        // "o" followed by the combining acute accent, as some keyboards and pastes give it.
        const QString aparte = QStringLiteral("canci") + QChar(u'o') + QChar(0x0301) + QStringLiteral("n");
        QCOMPARE(BusquedaRimas::Preparar(aparte), QStringLiteral("CANCIÓN"));
        Ventanas v, w;
        buscar(v, QStringLiteral("canción"));
        buscar(w, aparte);
        QCOMPARE(w.rimaVisible(), v.rimaVisible());
        QCOMPARE(w.visor()->TxtRima(w.rimaVisible())->LargoSeleccion(), 7);
        QCOMPARE(w.visor()->TxtRima(w.rimaVisible())->InicioSeleccion(),
                 v.visor()->TxtRima(v.rimaVisible())->InicioSeleccion());
    }

    void unTextoVacioRecorreRimaARima()
    {
        Ventanas v;
        v.nr()->TxtBuscar->setText(QStringLiteral("   "));
        for (int k = 0; k <= 94; ++k) {
            v.nr()->ImgBuscar_Click();
            QCOMPARE(v.rimaVisible(), k);
            QCOMPARE(v.visor()->TxtRima(k)->LargoSeleccion(), 0);
        }
        v.nr()->ImgBuscar_Click();
        QCOMPARE(v.nr()->TxtBuscar->text(), QStringLiteral("No encontrado."));
        QCOMPARE(v.rimaVisible(), 94);
    }

    void lasFlechasNoCambianDondeSigueLaBusqueda()
    {
        Ventanas v;
        buscar(v, QStringLiteral("madreselva"));
        v.nr()->ImgSiguiente_Click();
        v.nr()->ImgSiguiente_Click();
        QCOMPARE(v.rimaVisible(), 5);
        v.nr()->ImgBuscar_Click();
        QCOMPARE(v.rimaVisible(), 40);
    }

    void unaCoincidenciaAbajoDeUnaRimaLargaQuedaALaVista()
    {
        // The last verse of the last poem lies below its first page.
        Ventanas v;
        const QString texto = Rimas::Texto(94);
        QStringList lineas = texto.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        while (!lineas.isEmpty() && lineas.last().trimmed().isEmpty())
            lineas.removeLast();
        QVERIFY(!lineas.isEmpty());
        const QString ultima = lineas.last().trimmed();
        // Typed first, since typing starts the search again at poem 0; then only poem 94 is left.
        v.nr()->TxtBuscar->setText(ultima);
        v.mv.PosBusqueda = 93;
        v.nr()->ImgBuscar_Click();
        QCOMPARE(v.mv.PosBusqueda, qint16(94));
        QCOMPARE(v.rimaVisible(), 94);
        CajaRima *caja = v.visor()->TxtRima(94);
        const int linea = caja->LineaDe(caja->InicioSeleccion());
        QVERIFY(linea >= caja->PrimeraLineaVisible());
        QVERIFY(linea < caja->PrimeraLineaVisible() + caja->LineasVisibles());
        QVERIFY(caja->PrimeraLineaVisible() > 0);
        // And a find in poem 94 then a press reports the end.
        v.nr()->ImgBuscar_Click();
        QCOMPARE(v.nr()->TxtBuscar->text(), QStringLiteral("No encontrado."));
    }
};

QTEST_MAIN(TstBusqueda)
#include "tst_busqueda.moc"
