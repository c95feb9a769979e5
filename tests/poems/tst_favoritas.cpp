#include "../shell/LimiteArchivos.h"
#include "Ventanas.h"
#include "poems/ListaFavoritas.h"
#include "shell/Arranque.h"
#include "shell/Carpetas.h"
#include "shell/ImagenBoton.h"

#include <QLabel>
#include <QMessageBox>
#include <sys/stat.h>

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
    static QList<QMessageBox *> avisos(const QString &nombre = QStringLiteral("AvisoFavoritas"))
    {
        QList<QMessageBox *> l;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == nombre && w->isVisible())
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
        for (QMessageBox *m : avisos() + avisos(QStringLiteral("AvisoUnion")))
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
        Espera::Atendido();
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
        Espera::Atendido();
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
        Espera::Atendido();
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

    // What a save makes of the list when another copy of the program changed the file since
    // this one read it: base, the other's list, this one's.
    void otraCopiaCambioLaLista_data()
    {
        QTest::addColumn<QList<qint16>>("base");
        QTest::addColumn<QList<qint16>>("suya");
        QTest::addColumn<QList<qint16>>("nuestra");
        QTest::addColumn<QList<qint16>>("unida");
        QTest::addColumn<QList<qint16>>("sinSitio");
        QTest::newRow("each adds one") << QList<qint16>{3, 4} << QList<qint16>{3, 4, 20} << QList<qint16>{3, 4, 10}
                                       << QList<qint16>{3, 4, 10, 20} << QList<qint16>{};
        QTest::newRow("the other removed one") << QList<qint16>{3, 4} << QList<qint16>{4} << QList<qint16>{3, 4, 10}
                                               << QList<qint16>{4, 10} << QList<qint16>{};
        QTest::newRow("this one removed one") << QList<qint16>{3, 4} << QList<qint16>{3, 4, 20} << QList<qint16>{4}
                                              << QList<qint16>{4, 20} << QList<qint16>{};
        QTest::newRow("both added the same") << QList<qint16>{} << QList<qint16>{7} << QList<qint16>{7}
                                             << QList<qint16>{7} << QList<qint16>{};
        QTest::newRow("more than ten") << QList<qint16>{1, 2, 3, 4, 5, 6, 7, 8} << QList<qint16>{1, 2, 3, 4, 5, 6, 7, 8, 30, 31}
                                       << QList<qint16>{1, 2, 3, 4, 5, 6, 7, 8, 9}
                                       << QList<qint16>{1, 2, 3, 4, 5, 6, 7, 8, 9, 30} << QList<qint16>{31};
    }
    void otraCopiaCambioLaLista()
    {
        QFETCH(QList<qint16>, base);
        QFETCH(QList<qint16>, suya);
        QFETCH(QList<qint16>, nuestra);
        QFETCH(QList<qint16>, unida);
        QFETCH(QList<qint16>, sinSitio);
        QList<qint16> fuera;
        QCOMPARE(ListaFavoritas::Unir(base, suya, nuestra, &fuera), unida);
        QCOMPARE(fuera, sinSitio);
    }

    // Two copies open on one list: A adds 10 after B added 20. Neither favourite is lost, and
    // A says what happened.
    void dosCopiasNoSePisanLaLista()
    {
        Ventanas v(lista({3, 4}));
        QFile b(v.dir.filePath("LstFav2.dat"));  // what copy B saves meanwhile
        QVERIFY(b.open(QIODevice::WriteOnly));
        b.write(lista({3, 4, 20}));
        b.close();
        anadir(v, "10");
        QCOMPARE(v.archivo(), lista({3, 4, 10, 20}));
        QCOMPARE(ranuras(v.mv).mid(0, 5), (QList<int>{3, 4, 10, 20, 95}));
        QCOMPARE(v.nr()->NumFavoritas(), 4);
        QTRY_COMPARE(avisos(QStringLiteral("AvisoUnion")).size(), 1);
        QVERIFY(avisos(QStringLiteral("AvisoUnion")).first()->informativeText().startsWith(QStringLiteral("Otra copia del programa")));
        // B then empties the list while A shows its favourites: A's delete goes by the emptied
        // list and leaves favourites mode on a poem of its own.
        v.nr()->ImgFavoritas_Click();
        QVERIFY(b.open(QIODevice::WriteOnly));
        b.write(lista({}));
        b.close();
        v.nr()->ImgBorrar_Click();
        QCOMPARE(v.archivo(), lista({}));
        QVERIFY(!v.nr()->ModoFavoritas());
        QVERIFY(v.mv.RimaActual >= 0 && v.mv.RimaActual <= 94);
        QCOMPARE(v.rimaVisible(), v.mv.RimaActual);
    }

    // A close, of the navigator or of the menu, with nothing changed leaves the file alone.
    void cerrarSinCambiosNoEscribeNada()
    {
        Ventanas v(lista({5, 6}));
        auto nodo = [&v] {
            struct stat st {};
            ::stat(QFile::encodeName(v.dir.filePath("LstFav2.dat")).constData(), &st);
            return st.st_ino;
        };
        const auto antes = nodo();
        v.nr()->close();
        QTRY_VERIFY(v.nr() == nullptr);
        v.menu->Cmd(FrmMain::Rimas)->click();
        v.nr()->GuardarFavoritas(false);  // as the menu's close does
        QCOMPARE(nodo(), antes);
        anadir(v, "07");
        QVERIFY(nodo() != antes);
        QCOMPARE(v.archivo(), lista({5, 6, 7}));
    }

    // A portable copy moved to a folder it cannot write: its list is read there until the
    // user's data folder has one, and the saves go to the user's folder.
    void laListaJuntoAlProgramaSeLeeHastaQueElUsuarioTengaLaSuya()
    {
        QTemporaryDir programa, usuario;
        {
            QFile f(programa.filePath("LstFav2.dat"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(lista({47, 8}));
        }
        qputenv("XDG_DATA_HOME", QFile::encodeName(usuario.path()));
        ModVar mv;
        mv.RutaApp = programa.path() + "/";
        Carpetas::ElegirDatos(mv, false);
        QCOMPARE(mv.RutaDatos, usuario.filePath("ortavel/"));
        QVERIFY(Arranque::AsegurarFavoritas(mv));
        QVERIFY(!QFileInfo::exists(usuario.filePath("ortavel/LstFav2.dat")));
        QCOMPARE(ListaFavoritas::Cargar(mv), 2);
        QCOMPARE(ranuras(mv).mid(0, 3), (QList<int>{47, 8, 95}));
        mv.Favoritas(3) = 12;
        QVERIFY(ListaFavoritas::Guardar(mv));
        QFile propia(usuario.filePath("ortavel/LstFav2.dat"));
        QVERIFY(propia.open(QIODevice::ReadOnly));
        QCOMPARE(propia.readAll(), lista({47, 8, 12}));
        QFile junto(programa.filePath("LstFav2.dat"));
        QVERIFY(junto.open(QIODevice::ReadOnly));
        QCOMPARE(junto.readAll(), lista({47, 8}));
        // The user's data folder removed while the program runs: the next save makes it again.
        QVERIFY(QDir(usuario.filePath("ortavel")).removeRecursively());
        mv.Favoritas(4) = 13;
        QString error;
        QVERIFY2(ListaFavoritas::Guardar(mv, &error), qPrintable(error));
        QVERIFY(QFileInfo(usuario.filePath("ortavel/LstFav2.dat")).isFile());
        qunsetenv("XDG_DATA_HOME");
    }

    // A list of two gigabytes (sparse) is read as far as its ten records, at once.
    void unaListaEnormeSeLeeSoloHastaSusDiezRegistros()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath("LstFav2.dat"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(lista({3, 4}));
        QVERIFY(f.resize(qint64(2) << 30));
        f.close();
        ModVar mv;
        mv.RutaApp = dir.path() + "/";
        QCOMPARE(ListaFavoritas::Cargar(mv), 2);
        QCOMPARE(ranuras(mv).mid(0, 3), (QList<int>{3, 4, 95}));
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
