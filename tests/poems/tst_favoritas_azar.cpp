// The favourites file read from many thousand random, damaged and cut-short contents: whatever
// it holds, the list that comes out is valid and the navigator works on it.
#include "../shell/Azar.h"
#include "Ventanas.h"
#include "poems/ListaFavoritas.h"
#include "shell/ImagenBoton.h"

#include <QMessageBox>
#include <QSet>

namespace {
QByteArray listaBuena(Azar &a)
{
    QList<int> rimas;
    const int n = a.entre(0, 10);
    while (rimas.size() < n) {
        const int r = a.entre(0, 94);
        if (!rimas.contains(r))
            rimas << r;
    }
    QByteArray b;
    for (int r : rimas)
        b += QByteArray::number(r).leftJustified(2, ' ');
    return b + QByteArray("95").repeated(10 - n);
}

// A content of one of the kinds a favourites file can come to hold.
QByteArray contenido(Azar &a)
{
    switch (a.g.bounded(4)) {
    case 0: return a.bytes(a.entre(0, 30), QByteArray("0123456789 95\0\xff-+\r\n", 20));
    case 1: return a.bytes(a.entre(0, 40));
    case 2: return listaBuena(a).left(a.entre(0, 20));
    default: return a.danar(listaBuena(a));
    }
}

// The poem a record of the file names, or -1; a last record cut short reads as padded with a
// blank, as a fixed-length record does.
int rimaDelRegistro(const QByteArray &r)
{
    if (r.isEmpty())
        return -1;
    QByteArray t = r;
    t.replace(' ', QByteArray());
    bool ok = false;
    const int n = t.toInt(&ok);
    const bool digitos = !t.isEmpty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
    return ok && digitos && n >= 0 && n <= 94 ? n : -1;
}

QString enHex(const QByteArray &b)
{
    return QString::fromLatin1(b.toHex(' '));
}

void escribir(const QString &ruta, const QByteArray &b)
{
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(b), b.size());
}

// The list in the ten slots is valid: poems 0..94, each once, then only empty slots.
void comprobarLista(const ModVar &mv, int n, const QByteArray &archivo)
{
    QVERIFY2(n >= 0 && n <= 10, qPrintable(enHex(archivo)));
    QSet<int> vistas;
    for (int i = 1; i <= 10; ++i) {
        const int r = mv.Favoritas(i);
        if (i <= n) {
            QVERIFY2(r >= 0 && r <= 94 && !vistas.contains(r), qPrintable(enHex(archivo)));
            vistas << r;
        } else {
            QVERIFY2(r == RimaVacia, qPrintable(enHex(archivo)));
        }
    }
}
}

class TstFavoritasAzar : public QObject {
    Q_OBJECT
    static QList<QMessageBox *> avisos()
    {
        QList<QMessageBox *> l;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("AvisoFavoritas"))
                l << static_cast<QMessageBox *>(w);
        return l;
    }

private slots:
    void initTestCase() { sinAvisosDeLaPlataforma(); }

    void cargarDaSiempreUnaListaValida()
    {
        Azar a(20261224);
        QTemporaryDir dir;
        ModVar mv;
        mv.RutaApp = dir.path() + QLatin1Char('/');
        const QString ruta = ListaFavoritas::Ruta(mv);
        const int casos = Azar::casos(6000);
        qInfo("seed %u, %d files", a.semilla, casos);
        for (int caso = 0; caso < casos; ++caso) {
            const QByteArray archivo = contenido(a);
            escribir(ruta, archivo);
            const int n = ListaFavoritas::Cargar(mv);
            comprobarLista(mv, n, archivo);
            if (QTest::currentTestFailed())
                return;
            // Every favourite read is a record of the first ten, in the file's order.
            int desde = 0;
            for (int i = 1; i <= n; ++i) {
                int k = desde;
                while (k < 10 && rimaDelRegistro(archivo.mid(2 * k, 2)) != mv.Favoritas(i))
                    ++k;
                QVERIFY2(k < 10, qPrintable(enHex(archivo)));
                desde = k + 1;
            }
            // What is saved from it reads back as the same list.
            const QByteArray registros = ListaFavoritas::Registros(mv);
            QCOMPARE(registros.size(), 20);
            if (caso % 4 != 0)
                continue;
            escribir(ruta, registros);
            QList<int> antes;
            for (int i = 1; i <= 10; ++i)
                antes << mv.Favoritas(i);
            QCOMPARE(ListaFavoritas::Cargar(mv), n);
            for (int i = 1; i <= 10; ++i)
                QCOMPARE(int(mv.Favoritas(i)), antes.at(i - 1));
        }
    }

    void elNavegadorRecorreCualquierLista()
    {
        Azar a(1862);
        const int casos = Azar::casos(150);
        qInfo("seed %u, %d navigators", a.semilla, casos);
        for (int caso = 0; caso < casos; ++caso) {
            const QByteArray archivo = contenido(a);
            Ventanas v(archivo);
            FrmNR *nr = v.nr();
            QVERIFY(nr);
            // A walk through the list as a user clicks it: the mode, the arrows, delete, add.
            for (int paso = 0; paso < 12; ++paso) {
                switch (a.g.bounded(6)) {
                case 0: if (nr->ImgFavoritas->isEnabled()) nr->ImgFavoritas_Click(); break;
                case 1: nr->ImgSiguiente_Click(); break;
                case 2: nr->ImgAnterior_Click(); break;
                case 3: if (nr->ImgBorrar->isEnabled()) nr->ImgBorrar_Click(); break;
                case 4: if (nr->ImgAnhadir->isEnabled()) nr->ImgAnhadir_Click(); break;
                default: if (nr->TxtNRima->isEnabled()) v.teclear(QString::number(a.entre(0, 94)).rightJustified(2, '0')); break;
                }
                QVERIFY2(v.mv.RimaActual >= 0 && v.mv.RimaActual <= 94, qPrintable(enHex(archivo)));
                QVERIFY2(v.rimaVisible() == v.mv.RimaActual, qPrintable(enHex(archivo)));
            }
            int n = 0;
            while (n < 10 && v.mv.Favoritas(n + 1) != RimaVacia)
                ++n;
            comprobarLista(v.mv, n, archivo);
            nr->close();
            // What is left in the file is the list as it was, whole.
            const QByteArray guardado = v.archivo();
            QCOMPARE(guardado, ListaFavoritas::Registros(v.mv));
            qDeleteAll(avisos());
            if (QTest::currentTestFailed())
                return;
        }
    }
};

QTEST_MAIN(TstFavoritasAzar)
#include "tst_favoritas_azar.moc"
