// The reading marks read from many thousand random, damaged and cut-short files: the mark read is
// the file's values or none, and "Ir a marca" either shows a unit of the window with a selection
// inside its text or leaves the reader where it was, saying so.
#include "../shell/Azar.h"
#include "Lector.h"
#include "reader/MarcaLectura.h"

#include <QMessageBox>
#include <QRadioButton>
#include <QtEndian>

#include <limits>

namespace {
constexpr qint32 Min32 = std::numeric_limits<qint32>::min();
constexpr qint32 Max32 = std::numeric_limits<qint32>::max();

QString enHex(const QByteArray &b)
{
    return QString::fromLatin1(b.toHex(' '));
}

// A value near the edges that matter: the ends of a field, of the list, of a text.
qint32 borde(Azar &a, qint32 limite)
{
    return a.uno<qint32>({-1, 0, 1, limite - 1, limite, limite + 1, 32767, -32768, Min32, Max32,
                          a.entre(-5, limite + 5)});
}

QByteArray registro(Azar &a, qint16 tag, qint32 valor)
{
    QByteArray r = a.bytes(10);  // the filler is whatever was there
    qToLittleEndian<qint16>(tag, r.data());
    if (tag == 3)
        qToLittleEndian<qint32>(valor, r.data() + 2);
    else
        qToLittleEndian<qint16>(qint16(valor), r.data() + 2);
    return r;
}

// A file of one of the kinds a mark file can come to hold, for a window with `obras` works whose
// units hold up to `largo` characters.
QByteArray contenido(Azar &a, int obras, int largo)
{
    auto tag = [&] { return a.g.bounded(8) == 0 ? qint16(a.entre(-2, 5)) : qint16(2); };
    switch (a.g.bounded(4)) {
    case 0: return a.bytes(a.entre(0, 50));
    case 1: {
        const QByteArray b = registro(a, tag(), borde(a, obras)) + registro(a, tag(), borde(a, 10)) +
                             registro(a, tag(), borde(a, largo)) +
                             registro(a, a.g.bounded(8) == 0 ? tag() : qint16(3), borde(a, largo));
        return a.g.bounded(5) == 0 ? b.left(a.entre(0, 40)) : b;
    }
    default: {
        const QByteArray b = MarcaLectura::Registros(
            {qint16(a.entre(0, obras - 1)), qint16(a.entre(1, 10)), qint16(a.entre(0, largo)), a.entre(0, 200)});
        return a.moneda() ? a.danar(b) : b.left(a.entre(0, 40));
    }
    }
}

// The value a record holds by its tag, as the file's layout says; nothing when the tag is unknown
// or the value is cut off.
std::optional<qint32> valorDelRegistro(const QByteArray &b, int r)
{
    if (b.size() < 10 * r + 2)
        return std::nullopt;
    const qint16 tag = qFromLittleEndian<qint16>(b.constData() + 10 * r);
    if (tag == 2 && b.size() >= 10 * r + 4)
        return qint32(qFromLittleEndian<qint16>(b.constData() + 10 * r + 2));
    if (tag == 3 && b.size() >= 10 * r + 6)
        return qFromLittleEndian<qint32>(b.constData() + 10 * r + 2);
    return std::nullopt;
}

void escribir(const QString &ruta, const QByteArray &b)
{
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(b), b.size());
}
}

class TstMarcaAzar : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { sinAvisosDeLaPlataforma(); }

    void leerDaLosValoresDelArchivoONinguno()
    {
        Azar a(1841);
        const int casos = Azar::casos(50000);
        qInfo("seed %u, %d files", a.semilla, casos);
        for (int caso = 0; caso < casos; ++caso) {
            const QByteArray b = contenido(a, 16, 30000);
            const std::optional<Marca> m = MarcaLectura::Leer(b);
            std::optional<qint32> v[4];
            bool todos = true;
            for (int r = 0; r < 4; ++r) {
                v[r] = valorDelRegistro(b, r);
                todos = todos && v[r] && (r == 3 || (*v[r] >= -32768 && *v[r] <= 32767));
            }
            QVERIFY2(m.has_value() == todos, qPrintable(enHex(b)));
            if (m) {
                QVERIFY2(m->obra == *v[0] && m->unidad == *v[1] && m->inicio == *v[2] && m->largo == *v[3],
                         qPrintable(enHex(b)));
                // And written again, it reads back the same.
                const std::optional<Marca> otra = MarcaLectura::Leer(MarcaLectura::Registros(*m));
                QVERIFY(otra && otra->obra == m->obra && otra->unidad == m->unidad && otra->inicio == m->inicio &&
                        otra->largo == m->largo);
            }
            if (QTest::currentTestFailed())
                return;
        }
    }

    void irAMarcaLlevaAUnaUnidadOSeQuedaDondeEsta_data()
    {
        QTest::addColumn<Cual>("cual");
        QTest::newRow("legends") << Cual::Leyendas;
        QTest::newRow("letters") << Cual::Celda;
    }
    void irAMarcaLlevaAUnaUnidadOSeQuedaDondeEsta()
    {
        QFETCH(Cual, cual);
        Estado e;
        std::unique_ptr<WorkReader> w = abrir(e.mv, cual);
        const int obras = w->CmbObra->count();
        Azar a(cual == Cual::Leyendas ? 1837u : 1838u);
        const int casos = Azar::casos(1500);
        qInfo("seed %u, %d marks", a.semilla, casos);
        QTest::mouseClick(w->OptIrA, Qt::LeftButton);
        for (int caso = 0; caso < casos; ++caso) {
            // The reader somewhere, then the mark.
            w->SeleccionarObra(a.entre(0, obras - 1));
            if (a.moneda())
                w->ImgSiguiente_Click();
            const qint16 obraAntes = w->ObraActual, unidadAntes = w->UnidadActual;
            const QByteArray b = contenido(a, obras, int(w->TxtUnidad->Texto().size()));
            escribir(w->RutaMarca(), b);
            w->ImgMarcador_Click();

            QVERIFY2(!w->findChild<QMessageBox *>(), qPrintable(enHex(b)));
            const std::optional<Marca> m = MarcaLectura::Leer(b);
            // A file longer than its four records is damaged, whatever they hold.
            const bool entero = b.size() <= MarcaLectura::NumRegistros * MarcaLectura::LargoRegistro;
            const bool lleva = entero && m && m->obra >= 0 && m->obra < obras && m->unidad >= 1 &&
                               m->unidad <= w->CmbObra->itemData(m->obra).toInt();
            const QString texto = w->TextoUnidad(w->ObraActual, w->UnidadActual);
            QVERIFY2(w->TxtUnidad->Texto() == texto, qPrintable(enHex(b)));
            QVERIFY2(w->CmbObra->currentIndex() == w->ObraActual, qPrintable(enHex(b)));
            const int inicio = w->TxtUnidad->InicioSeleccion(), largo = w->TxtUnidad->LargoSeleccion();
            QVERIFY2(inicio >= 0 && largo >= 0 && inicio + largo <= texto.size(), qPrintable(enHex(b)));
            if (!lleva) {
                // Nothing followed: the reader stays, and nothing is said.
                QVERIFY2(w->ObraActual == obraAntes && w->UnidadActual == unidadAntes, qPrintable(enHex(b)));
            } else {
                QVERIFY2(m && w->ObraActual == m->obra && w->UnidadActual == m->unidad, qPrintable(enHex(b)));
                QVERIFY2(w->UnidadActual >= 1 && w->UnidadActual <= w->NumUnidades, qPrintable(enHex(b)));
                // The selection is the mark's when it lies inside the text, else the top.
                const bool dentro = m->inicio >= 0 && m->largo >= 0 && m->inicio + qint64(m->largo) <= texto.size();
                QVERIFY2(dentro ? inicio == m->inicio && largo == m->largo : inicio == 0 && largo == 0,
                         qPrintable(enHex(b)));
            }
            if (QTest::currentTestFailed())
                return;
        }
    }

    void unaSeleccionFueraDelTextoQuedaDentro()
    {
        // The reading box takes any pair of numbers and keeps the selection inside its text.
        CajaLectura caja(nullptr);
        caja.PonerTexto(QStringLiteral("Primera línea\r\n\r\nTercera\r\nfin"));
        const int n = int(caja.Texto().size());
        Azar a(1870);
        for (int caso = 0; caso < Azar::casos(20000); ++caso) {
            const qint32 inicio = borde(a, n), largo = borde(a, n);
            caja.Seleccionar(inicio, largo);
            const int i = caja.InicioSeleccion(), l = caja.LargoSeleccion();
            QVERIFY2(i >= 0 && l >= 0 && i + l <= n, qPrintable(QStringLiteral("%1 %2").arg(inicio).arg(largo)));
        }
    }
};

QTEST_MAIN(TstMarcaAzar)
#include "tst_marca_azar.moc"
