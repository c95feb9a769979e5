#include "Ventanas.h"
#include "poems/ListaFavoritas.h"
#include "shell/ImagenBoton.h"

#include <QLabel>

class TstFavoritas : public QObject {
    Q_OBJECT

    static void anadir(Ventanas &v, const QString &rima)
    {
        v.teclear(rima);
        v.nr()->ImgAnhadir_Click();
    }
    static QList<int> ranuras(const ModVar &mv)
    {
        QList<int> l;
        for (int i = 1; i <= 10; ++i)
            l << mv.Favoritas(i);
        return l;
    }

private slots:
    void unaListaNuevaEstaVacia()
    {
        Ventanas v;
        QCOMPARE(v.nr()->LblTitulo->text(), QStringLiteral("Favoritas: 0 de 10"));
        QVERIFY(!v.nr()->ImgFavoritas->isEnabled());
        QVERIFY(v.nr()->ImgAnhadir->isEnabled());
    }

    void anadirYCerrarEscribeLosRegistros()
    {
        Ventanas v;
        anadir(v, "12");
        anadir(v, "03");
        anadir(v, "47");
        anadir(v, "47");  // the poem shown, a second time
        QCOMPARE(v.nr()->NumFavoritas(), 3);
        QCOMPARE(v.nr()->LblTitulo->text(), QStringLiteral("Favoritas: 0 de 10"));  // until the pointer comes back
        v.nr()->close();
        QCOMPARE(v.archivo(), QByteArray::fromHex("3132" "3320" "3437") + QByteArray("95").repeated(7));
    }

    void conDiezFavoritasNoSeAnadeMas()
    {
        Ventanas v(QByteArray("1 2 3 4 5 6 7 8 9 10"));
        QCOMPARE(v.nr()->NumFavoritas(), 10);
        QVERIFY(!v.nr()->ImgAnhadir->isEnabled());
        v.nr()->ImgFavoritas_Click();
        v.nr()->ImgBorrar_Click();
        v.nr()->ImgFavoritas_Click();
        QVERIFY(v.nr()->ImgAnhadir->isEnabled());
        QCOMPARE(v.nr()->NumFavoritas(), 9);
    }

    void elModoFavoritasRecorreYBorra()
    {
        Ventanas v(QByteArray("12") + "3 " + "47" + QByteArray("95").repeated(7));
        FrmNR *nr = v.nr();
        nr->ImgFavoritas_Click();
        QVERIFY(nr->ModoFavoritas());
        QCOMPARE(nr->ImgFavoritas->Marco(), 1);
        QCOMPARE(v.rimaVisible(), 12);
        for (QWidget *w : std::initializer_list<QWidget *>{nr->ImgBuscar, nr->ImgRnd, nr->TxtNRima, nr->TxtBuscar, nr->ImgAnhadir})
            QVERIFY(!w->isEnabled());
        QVERIFY(nr->ImgBorrar->isEnabled());
        nr->ImgSiguiente_Click();
        QCOMPARE(v.rimaVisible(), 3);
        nr->ImgSiguiente_Click();
        QCOMPARE(v.rimaVisible(), 47);
        nr->ImgSiguiente_Click();
        QCOMPARE(v.rimaVisible(), 47);
        nr->ImgAnterior_Click();
        QCOMPARE(v.rimaVisible(), 3);
        nr->ImgBorrar_Click();
        QCOMPARE(ranuras(v.mv), (QList<int>{12, 47, 95, 95, 95, 95, 95, 95, 95, 95}));
        QCOMPARE(v.rimaVisible(), 12);
        nr->ImgBorrar_Click();
        QCOMPARE(ranuras(v.mv).first(), 47);
        QCOMPARE(v.rimaVisible(), 47);
        nr->ImgBorrar_Click();
        QVERIFY(!nr->ModoFavoritas());
        QVERIFY(!nr->ImgFavoritas->isEnabled());
        QCOMPARE(v.rimaVisible(), 47);
        QVERIFY(nr->TxtBuscar->isEnabled());
    }

    void unArchivoDanadoDaUnaListaValida_data()
    {
        QTest::addColumn<QByteArray>("archivo");
        QTest::addColumn<QList<int>>("lista");
        const QList<int> vacia(10, 95);
        auto con = [&](QList<int> l) { while (l.size() < 10) l << 95; return l; };
        QTest::newRow("missing") << QByteArray() << vacia;
        QTest::newRow("short") << QByteArray("12") + "7" << con({12, 7});
        QTest::newRow("long") << QByteArray("1 2 3 4 5 6 7 8 9 1011121314") << con({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        QTest::newRow("not numbers") << QByteArray("xx-1 9") + QByteArray("95").repeated(7) << con({9});
        QTest::newRow("95 before a poem") << QByteArray("9512") + QByteArray("95").repeated(8) << con({12});
        QTest::newRow("twice the same poem") << QByteArray("12123 ") + QByteArray("95").repeated(7) << con({12, 3});
        QTest::newRow("out of range") << QByteArray("99") + "96" + "4 " + QByteArray("95").repeated(7) << con({4});
        QTest::newRow("binary") << QByteArray("\0\x01\xff" "12", 5) + QByteArray(15, '\n') << con({});
    }
    void unArchivoDanadoDaUnaListaValida()
    {
        QFETCH(QByteArray, archivo);
        QFETCH(QList<int>, lista);
        QTemporaryDir dir;
        if (!archivo.isEmpty()) {
            QFile f(dir.filePath("LstFav2.dat"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(archivo);
        }
        ModVar mv;
        mv.RutaApp = dir.path() + "/";
        const int n = ListaFavoritas::Cargar(mv);
        QCOMPARE(ranuras(mv), lista);
        QCOMPARE(n, int(lista.count() - lista.count(95)));
        QVERIFY(ListaFavoritas::Guardar(mv));
        QFile f(dir.filePath("LstFav2.dat"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray escrito = f.readAll();
        QCOMPARE(escrito.size(), 20);
        ModVar otra;
        otra.RutaApp = mv.RutaApp;
        ListaFavoritas::Cargar(otra);
        QCOMPARE(ranuras(otra), lista);
    }

    void elNavegadorAbreConUnArchivoDanado()
    {
        Ventanas v(QByteArray("ab12"));
        QCOMPARE(v.nr()->NumFavoritas(), 1);
        v.nr()->ImgFavoritas_Click();
        QCOMPARE(v.rimaVisible(), 12);
    }

    void cerrarElMenuConElNavegadorAbiertoGuardaLasFavoritas()
    {
        Ventanas v;
        anadir(v, "21");
        QTimer::singleShot(0, v.menu.get(), [&v] { v.menu->close(); });
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(v.archivo(), QByteArray("21") + QByteArray("95").repeated(9));
    }
};

QTEST_MAIN(TstFavoritas)
#include "tst_favoritas.moc"
