#include "../shell/LimiteArchivos.h"
#include "Ventanas.h"
#include "poems/ListaFavoritas.h"
#include "shell/ImagenBoton.h"

#include <QLabel>
#include <QMessageBox>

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

    // The warnings about the file on screen now.
    static QList<QMessageBox *> avisos()
    {
        QList<QMessageBox *> l;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("AvisoFavoritas") && w->isVisible())
                l << static_cast<QMessageBox *>(w);
        return l;
    }
    static QByteArray lista(QList<int> rimas)
    {
        QByteArray b;
        for (int r : rimas)
            b += QByteArray::number(r).leftJustified(2, ' ');
        return b + QByteArray("95").repeated(10 - rimas.size());
    }

private slots:
    void cleanup()
    {
        for (QMessageBox *m : avisos())
            delete m;
    }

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

    void cadaCambioSeGuardaEnSeguida()
    {
        Ventanas v;
        anadir(v, "12");
        QCOMPARE(v.archivo(), lista({12}));
        anadir(v, "03");
        anadir(v, "47");
        QCOMPARE(v.archivo(), lista({12, 3, 47}));
        v.nr()->ImgFavoritas_Click();
        v.nr()->ImgSiguiente_Click();
        v.nr()->ImgBorrar_Click();  // 3, in the second slot
        QCOMPARE(v.archivo(), lista({12, 47}));
        QCOMPARE(v.mv.IndiceFav, qint16(1));  // the cursor, not the file loop's end
        QCOMPARE(v.rimaVisible(), 12);
        v.nr()->ImgBorrar_Click();
        v.nr()->ImgBorrar_Click();
        QCOMPARE(v.archivo(), lista({}));
        QTest::qWait(50);
        QVERIFY(avisos().isEmpty());
    }

    void unaEscrituraFallidaSeDiceUnaVezYLaListaSigueEnMemoria()
    {
        Ventanas v;
        {
            LimiteArchivos lleno{0};  // nothing can be written, as on a full disk
            anadir(v, "12");
            anadir(v, "03");
            v.nr()->close();
        }
        QCOMPARE(v.archivo(), lista({}));
        QTRY_COMPARE(avisos().size(), 1);
        QCOMPARE(avisos().first()->text(), QStringLiteral("Las favoritas no se pueden guardar."));
        QVERIFY(avisos().first()->informativeText().contains(QStringLiteral("«LstFav2.dat»")));
        QCOMPARE(avisos().first()->button(QMessageBox::Ok)->text(), QStringLiteral("Aceptar"));
        QTRY_VERIFY(v.nr() == nullptr);

        // Opened again in the same run, the navigator keeps what the file could not take.
        v.menu->Cmd(FrmMain::Rimas)->click();
        QCOMPARE(v.nr()->NumFavoritas(), 2);
        QCOMPARE(ranuras(v.mv), (QList<int>{12, 3, 95, 95, 95, 95, 95, 95, 95, 95}));
        // The disk has room again: the next change writes the whole list.
        anadir(v, "47");
        QCOMPARE(v.archivo(), lista({12, 3, 47}));
        QTest::qWait(50);
        QCOMPARE(avisos().size(), 1);
    }

    void unEnlaceEnLugarDeLaListaNoSeSigueNiSeEscribe()
    {
        QTemporaryDir fuera;
        const QString ajeno = fuera.filePath("ajeno.dat");
        {
            QFile f(ajeno);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(lista({5}));
        }
        QTemporaryDir programa;
        QVERIFY(QFile::link(ajeno, programa.filePath("LstFav2.dat")));
        ModVar mv;
        FrmMain menu(mv, programa.path());
        menu.show();
        menu.Cmd(FrmMain::Rimas)->click();
        QCOMPARE(menu.Navegador()->NumFavoritas(), 0);
        QTRY_COMPARE(avisos().size(), 1);
        QVERIFY(avisos().first()->informativeText().contains(QStringLiteral("enlace simbólico")));
        menu.Navegador()->ImgAnhadir_Click();
        menu.Navegador()->close();
        QTest::qWait(50);
        QCOMPARE(avisos().size(), 1);
        QFile f(ajeno);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), lista({5}));
        QVERIFY(QFileInfo(programa.filePath("LstFav2.dat")).isSymLink());
        QCOMPARE(mv.Favoritas(1), qint16(0));  // kept in memory
    }

    void unaCarpetaDeSoloLecturaConLaListaDentroSeLee()
    {
        Ventanas v(lista({47, 8}));
        v.nr()->close();
        QTRY_VERIFY(v.nr() == nullptr);
        QVERIFY(QFile::setPermissions(v.dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        v.menu->Cmd(FrmMain::Rimas)->click();
        QFile::setPermissions(v.dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(v.nr()->NumFavoritas(), 2);
        QCOMPARE(ranuras(v.mv).mid(0, 3), (QList<int>{47, 8, 95}));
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
        QTimer::singleShot(Espera::Ms, qApp, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(v.archivo(), QByteArray("21") + QByteArray("95").repeated(9));
    }
};

QTEST_MAIN(TstFavoritas)
#include "tst_favoritas.moc"
