#include "Lector.h"
#include "reader/MarcaLectura.h"
#include "shell/CajaTexto.h"
#include "shell/ImagenBoton.h"

#include <QFile>
#include <QMessageBox>
#include <QRadioButton>
#include <QtEndian>
#include <sys/stat.h>

namespace {
QByteArray leer(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
void escribir(const QString &ruta, const QByteArray &b)
{
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(b), b.size());
}
// One record as the file holds it: tag, value, filler.
QByteArray registro(qint16 tag, qint32 valor)
{
    QByteArray r(10, '\x7f');
    qToLittleEndian<qint16>(tag, r.data());
    if (tag == 3)
        qToLittleEndian<qint32>(valor, r.data() + 2);
    else
        qToLittleEndian<qint16>(qint16(valor), r.data() + 2);
    return r;
}
QByteArray marca(qint32 obra, qint32 unidad, qint32 inicio, qint32 largo)
{
    return registro(2, obra) + registro(2, unidad) + registro(2, inicio) + registro(3, largo);
}
// The notice a window shows, closed once read; empty when none came.
QString aviso(QWidget &w)
{
    auto *m = w.findChild<QMessageBox *>(QStringLiteral("Aviso"));
    if (!m)
        return QString();
    const QString t = m->text();
    m->close();
    delete m;
    return t;
}
void marcar(WorkReader &w)
{
    QTest::mouseClick(w.OptMarcar, Qt::LeftButton);
    QTest::mouseClick(w.ImgMarcador, Qt::LeftButton);
}
void irAMarca(WorkReader &w)
{
    QTest::mouseClick(w.OptIrA, Qt::LeftButton);
    QTest::mouseClick(w.ImgMarcador, Qt::LeftButton);
}
}

class TstMarca : public QObject {
    Q_OBJECT
private slots:
    void crearMarcaEscribeLosCuatroRegistros()
    {
        Estado e;
        FrmLeyendas w(e.mv);
        w.show();
        QVERIFY(w.OptMarcar->isChecked());
        elegir(w, 2);
        w.ImgSiguiente_Click();
        w.TxtCapLey()->Seleccionar(120, 0);
        marcar(w);
        const QByteArray b = leer(e.ruta(QStringLiteral("MarLec.dat")));
        QCOMPARE(b.size(), 40);
        const qint16 esperado[4][2] = {{2, 2}, {2, 2}, {2, 120}, {3, 0}};
        for (int r = 0; r < 4; ++r) {
            QCOMPARE(qFromLittleEndian<qint16>(b.constData() + 10 * r), esperado[r][0]);
            const qint32 valor = r == 3 ? qFromLittleEndian<qint32>(b.constData() + 32)
                                        : qFromLittleEndian<qint16>(b.constData() + 10 * r + 2);
            QCOMPARE(valor, qint32(esperado[r][1]));
        }
        QCOMPARE(MarcaLectura::Registros({2, 2, 120, 0}), b);
        QVERIFY(!QFile::exists(e.ruta(QStringLiteral("MarLec1.dat"))));
        QCOMPARE(aviso(w), QString());

        // Elsewhere, then back to the mark.
        elegir(w, 7);
        w.ImgSiguiente_Click();
        irAMarca(w);
        QCOMPARE(w.ObraActual, qint16(2));
        QCOMPARE(w.UnidadActual, qint16(2));
        QCOMPARE(w.NumUnidades, qint16(3));
        QCOMPARE(w.CmbLeyenda()->currentIndex(), 2);
        QCOMPARE(w.LblCapNum()->text(), QStringLiteral("Capítulo II      "));
        QCOMPARE(w.TxtCapLey()->Texto(), e.mv.TextoLeyenda(3, 2));
        QCOMPARE(w.TxtCapLey()->InicioSeleccion(), 120);
        QCOMPARE(w.TxtCapLey()->LargoSeleccion(), 0);
        QCOMPARE(visibles(w.ImgTitulo), QList<int>{2});
        QCOMPARE(visibles(w.ImgEsquina), QList<int>{2});
    }

    void laMarcaSobreviveAlCierreYGuardaUnAcierto()
    {
        Estado e;
        {
            FrmCelda w(e.mv);
            w.show();
            w.TxtBuscar->setText(QStringLiteral("sierra"));
            w.ImgBuscar_Click();
            w.ImgBuscar_Click();
            QVERIFY(w.TxtPagCar()->LargoSeleccion() == 6);
            marcar(w);
        }
        // The program starts again: a fresh state, the same folder.
        ModVar otro;
        Arranque::LlenarRomanos(otro);
        otro.RutaApp = e.mv.RutaApp;
        ModCelda::CargarCartas(otro);
        const Marca m = *MarcaLectura::Leer(leer(e.ruta(QStringLiteral("MarLec1.dat"))));
        FrmCelda w(otro);
        w.show();
        QVERIFY(w.OptIrA->isChecked());
        QVERIFY(!w.OptMarcar->isChecked());
        QCOMPARE(w.ImgMarcador->toolTip(), QStringLiteral("Ir a marca para continuar la lectura"));
        QCOMPARE(w.ObraActual, qint16(0));
        QTest::mouseClick(w.ImgMarcador, Qt::LeftButton);
        QCOMPARE(w.ObraActual, m.obra);
        QCOMPARE(w.UnidadActual, m.unidad);
        QCOMPARE(w.TxtPagCar()->InicioSeleccion(), int(m.inicio));
        QCOMPARE(w.TxtPagCar()->textCursor().selectedText().toUpper(), QStringLiteral("SIERRA"));
        // The legend window knows nothing of it.
        FrmLeyendas l(otro);
        QVERIFY(l.OptMarcar->isChecked());
        QCOMPARE(l.ImgMarcador->toolTip(), QStringLiteral("Crear marca para continuar la lectura"));
    }

    void lasOpcionesCambianElModoYDevuelvenElFoco()
    {
        Estado e;
        escribir(e.ruta(QStringLiteral("MarLec.dat")), marca(1, 2, 0, 0));
        FrmLeyendas w(e.mv);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, Espera::Ms));
        w.activateWindow();
        QTRY_VERIFY(w.isActiveWindow());
        QVERIFY(w.OptIrA->isChecked());
        w.TxtBuscar->setFocus();
        QTest::mouseClick(w.OptMarcar, Qt::LeftButton);
        QVERIFY(w.OptMarcar->isChecked() && !w.OptIrA->isChecked());
        QCOMPARE(w.ImgMarcador->toolTip(), QStringLiteral("Crear marca para continuar la lectura"));
        QTRY_VERIFY(w.CmbLeyenda()->hasFocus());
        w.TxtBuscar->setFocus();
        QTest::mouseClick(w.OptIrA, Qt::LeftButton);
        QCOMPARE(w.ImgMarcador->toolTip(), QStringLiteral("Ir a marca para continuar la lectura"));
        QTRY_VERIFY(w.CmbLeyenda()->hasFocus());
        // A second mark replaces the first; the search is left as it was.
        w.TxtBuscar->setText(QStringLiteral("aire"));
        w.OptMarcar_Click();
        w.SeleccionarObra(5);
        w.ImgMarcador_Click();
        QCOMPARE(leer(e.ruta(QStringLiteral("MarLec.dat"))), MarcaLectura::Registros({5, 1, 0, 0}));
        w.OptIrA_Click();
        w.ImgMarcador_Click();
        QCOMPARE(w.TxtBuscar->text(), QStringLiteral("aire"));
        QCOMPARE(w.Busqueda.BusquedaNueva, Verdadero);
    }

    void unaMarcaInservibleNoRompeLaVentana_data()
    {
        QTest::addColumn<QByteArray>("archivo");  // null: no file at all
        QTest::addColumn<bool>("vaALaUnidad");
        QTest::newRow("no file") << QByteArray() << false;
        QTest::newRow("empty file") << QByteArray("") << false;
        QTest::newRow("three records") << marca(1, 2, 0, 0).left(30) << false;
        QTest::newRow("fourth value cut short") << marca(1, 2, 0, 0).left(34) << false;
        QTest::newRow("unknown tag") << (registro(2, 1) + registro(7, 2) + registro(2, 0) + registro(3, 0)) << false;
        QTest::newRow("work past the list") << marca(16, 1, 0, 0) << false;
        QTest::newRow("negative work") << marca(-1, 1, 0, 0) << false;
        QTest::newRow("unit 0") << marca(1, 0, 0, 0) << false;
        QTest::newRow("unit past the work") << marca(1, 3, 0, 0) << false;
        QTest::newRow("work too wide for its field")
            << (registro(3, 70000) + registro(2, 1) + registro(2, 0) + registro(3, 0)) << false;
        QTest::newRow("text of garbage") << QByteArray(40, 'x') << false;
        QTest::newRow("a good mark with more after it") << marca(1, 2, 0, 0) + "x" << false;
        QTest::newRow("a link to a good mark") << QByteArray("link") << false;
        QTest::newRow("a FIFO") << QByteArray("fifo") << false;
        // The place is good, the selection is not: the unit from its top.
        QTest::newRow("selection past the text") << marca(1, 2, 30000, 5) << true;
        QTest::newRow("negative length") << marca(1, 2, 10, -4) << true;
        QTest::newRow("negative start") << marca(1, 2, -10, 4) << true;
        // Tags may come in either width; the values are what count.
        QTest::newRow("a 32-bit unit") << (registro(2, 1) + registro(3, 2) + registro(2, 5) + registro(3, 3)) << true;
    }
    void unaMarcaInservibleNoRompeLaVentana()
    {
        QFETCH(QByteArray, archivo);
        QFETCH(bool, vaALaUnidad);
        Estado e;
        const bool enlace = archivo == "link", fifo = archivo == "fifo";
        if (enlace) {
            escribir(e.ruta(QStringLiteral("buena.dat")), marca(1, 2, 0, 0));
            QVERIFY(QFile::link(e.ruta(QStringLiteral("buena.dat")), e.ruta(QStringLiteral("MarLec.dat"))));
        } else if (fifo) {
            QCOMPARE(::mkfifo(QFile::encodeName(e.ruta(QStringLiteral("MarLec.dat"))).constData(), 0600), 0);
        } else if (!archivo.isNull()) {
            escribir(e.ruta(QStringLiteral("MarLec.dat")), archivo);
        }
        FrmLeyendas w(e.mv);
        w.show();
        // Preselected only for a file that going to the mark reads: a link or a FIFO is not one.
        QCOMPARE(w.OptIrA->isChecked(), !archivo.isNull() && !enlace && !fifo);
        elegir(w, 2);
        w.ImgSiguiente_Click();
        w.TxtCapLey()->Seleccionar(5, 3);
        irAMarca(w);
        // Nothing is said either way: a mark that leads nowhere leaves the reader where it is.
        QVERIFY(w.findChildren<QMessageBox *>().isEmpty());
        if (vaALaUnidad) {
            QCOMPARE(w.ObraActual, qint16(1));
            QCOMPARE(w.UnidadActual, qint16(2));
            const bool conSeleccion = QTest::currentDataTag() == QByteArray("a 32-bit unit");
            QCOMPARE(w.TxtCapLey()->InicioSeleccion(), conSeleccion ? 5 : 0);
            QCOMPARE(w.TxtCapLey()->LargoSeleccion(), conSeleccion ? 3 : 0);
        } else {
            QCOMPARE(w.ObraActual, qint16(2));
            QCOMPARE(w.UnidadActual, qint16(2));
            QCOMPARE(w.TxtCapLey()->InicioSeleccion(), 5);
            QCOMPARE(w.TxtCapLey()->LargoSeleccion(), 3);
        }
        // Whatever came of it, the window is in step with itself.
        QVERIFY(w.UnidadActual >= 1 && w.UnidadActual <= w.NumUnidades);
        QCOMPARE(w.NumUnidades, qint16(w.CmbLeyenda()->currentData().toInt()));
        QCOMPARE(int(w.ObraActual), w.CmbLeyenda()->currentIndex());
        QCOMPARE(visibles(w.ImgTitulo), QList<int>{w.ObraActual});
        QCOMPARE(visibles(w.ImgEsquina), QList<int>{w.ObraActual});
        QCOMPARE(w.LblCapNum()->text(), w.TextoEtiqueta(w.UnidadActual));
        QCOMPARE(w.TxtCapLey()->Texto(), w.TextoUnidad(w.ObraActual, w.UnidadActual));
        // And it goes on working.
        w.ImgSiguiente_Click();
        QVERIFY(w.UnidadActual <= w.NumUnidades);
        // The damaged file is left for the user, not destroyed.
        if (!archivo.isNull() && !enlace && !fifo)
            QCOMPARE(leer(e.ruta(QStringLiteral("MarLec.dat"))), archivo);
    }

    void unaMarcaQueNoSePuedeGuardarSeDiceYNoPierdeNada_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::newRow("a link in its place") << "link";
        QTest::newRow("a folder in its place") << "folder";
        QTest::newRow("no program folder") << "nofolder";
    }
    void unaMarcaQueNoSePuedeGuardarSeDiceYNoPierdeNada()
    {
        QFETCH(QString, caso);
        Estado e;
        const QString ruta = e.ruta(QStringLiteral("MarLec1.dat"));
        const QString otro = e.ruta(QStringLiteral("otro.txt"));
        escribir(otro, "lo que el usuario guarda");
        if (caso == QLatin1String("link"))
            QVERIFY(QFile::link(otro, ruta));
        else if (caso == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(ruta));
        else
            e.mv.RutaApp = e.dir.path() + QStringLiteral("/no/hay/");
        FrmCelda w(e.mv);
        w.show();
        w.SeleccionarObra(3);
        marcar(w);
        const QString dicho = aviso(w);
        QVERIFY2(dicho.startsWith(QStringLiteral("La marca no se pudo guardar.")) && dicho.contains(QStringLiteral("MarLec1.dat")),
                 qPrintable(dicho));
        QCOMPARE(leer(otro), QByteArray("lo que el usuario guarda"));
        if (caso == QLatin1String("link"))
            QVERIFY(QFileInfo(ruta).isSymLink());
        // The window goes on.
        w.ImgSiguiente_Click();
        QCOMPARE(w.UnidadActual, qint16(2));
    }

    void guardarConservaElModoDelArchivo()
    {
        Estado e;
        const QString ruta = e.ruta(QStringLiteral("MarLec.dat"));
        escribir(ruta, marca(0, 1, 0, 0));
        const auto modo = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
        QVERIFY(QFile::setPermissions(ruta, modo));
        FrmLeyendas w(e.mv);
        w.show();
        w.SeleccionarObra(1);
        marcar(w);
        QCOMPARE(leer(ruta), MarcaLectura::Registros({1, 1, 0, 0}));
        QCOMPARE(QFile::permissions(ruta) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), modo);
    }
};

QTEST_MAIN(TstMarca)
#include "tst_marca.moc"
