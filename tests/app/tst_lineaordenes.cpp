#include "app/FrmBuscar.h"
#include "app/LineaOrdenes.h"
#include "corpus/ModCelda.h"
#include "corpus/ModLeyendas.h"
#include "corpus/ModLeyendas2.h"
#include "shell/Arranque.h"
#include "shell/CajaTexto.h"
#include "shell/ModVar.h"

#include <QCheckBox>
#include <QListView>
#include <QProcess>
#include <QtTest>

using namespace LineaOrdenes;

Q_DECLARE_METATYPE(LineaOrdenes::Accion)
Q_DECLARE_METATYPE(LineaOrdenes::Seccion)

namespace {
// Works smaller than the real ones, so that the limits are those of the table, not of the texts.
Limites limites()
{
    Limites l;
    l.ultimaRima = 94;
    l.capitulos = {3, 7};
    l.paginas = {2};
    l.documentos = 5;
    return l;
}

// The text tables, as the menu's load step fills them.
void llenarTextos(ModVar &mv)
{
    Arranque::LlenarRomanos(mv);
    ModLeyendas::CargarLeyendas(mv);
    ModLeyendas2::CargarLeyendas2(mv);
    ModCelda::CargarCartas(mv);
}

struct Salida {
    int codigo = -1;
    QString salida, errores;
};

// The real program, with no display of any kind: what needs one would fail.
Salida ejecutar(const QStringList &argumentos)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS"})
        env.remove(QString::fromLatin1(v));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(ORTAVEL_PROGRAMA), argumentos);
    Salida s;
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return s;
    s.codigo = p.exitCode();
    s.salida = QString::fromUtf8(p.readAllStandardOutput());
    s.errores = QString::fromUtf8(p.readAllStandardError());
    return s;
}
}

class TstLineaOrdenes : public QObject {
    Q_OBJECT
private slots:
    void leer_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<LineaOrdenes::Accion>("accion");
        QTest::addColumn<LineaOrdenes::Seccion>("seccion");
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("unidad");
        QTest::addColumn<QString>("error");  // a part of the message, for an error

        using A = Accion;
        using S = Seccion;
        auto fila = [](const char *nombre, QStringList a, A accion, S s = S::Menu, int n = 0, int u = 1,
                       const QString &e = QString()) {
            QTest::newRow(nombre) << a << accion << s << n << u << e;
        };
        auto error = [&fila](const char *nombre, QStringList a, const char *e) {
            fila(nombre, a, A::Error, S::Menu, 0, 1, QString::fromUtf8(e));
        };
        fila("nada: el menú", {}, A::Abrir);
        fila("la dedicatoria", {"--rima", "0"}, A::Abrir, S::Rima, 0);
        fila("la última rima", {"--rima", "94"}, A::Abrir, S::Rima, 94);
        fila("con igual", {"--rima=042"}, A::Abrir, S::Rima, 42);
        fila("una leyenda en su primer capítulo", {"--leyenda", "2"}, A::Abrir, S::Leyenda, 2, 1);
        fila("una leyenda y su último capítulo", {"--leyenda", "2", "--capitulo", "7"}, A::Abrir, S::Leyenda, 2, 7);
        fila("el capítulo antes de la leyenda", {"--capitulo", "3", "--leyenda", "1"}, A::Abrir, S::Leyenda, 1, 3);
        fila("una carta y su página", {"--carta", "1", "--pagina", "2"}, A::Abrir, S::Carta, 1, 2);
        fila("la documentación", {"--documentacion", "5"}, A::Abrir, S::Documentacion, 5);
        fila("el álbum", {"--album"}, A::Abrir, S::Album);
        fila("una búsqueda", {"--buscar", "flor", "--palabras", "--sin-acentos"}, A::Buscar);
        fila("la ayuda", {"--help"}, A::Ayuda);
        fila("la ayuda corta, con un lugar", {"--rima", "3", "-h"}, A::Ayuda, S::Rima, 3);
        fila("la versión", {"--version"}, A::Version);
        // Qt's own options are the application's; they are neither ours nor mistakes.
        fila("opciones de Qt", {"-platform", "offscreen", "--rima", "5", "-session", "abc", "-reverse"},
             A::Abrir, S::Rima, 5);

        error("opción desconocida", {"--rim", "4"}, "opción desconocida «--rim»");
        error("un texto suelto", {"corazón"}, "«corazón» no es una opción");
        error("un texto tras un lugar", {"--rima", "4", "flor"}, "«flor» no es una opción");
        error("rima fuera", {"--rima", "95"}, "no hay rima 95");
        error("rima negativa", {"--rima", "-1"}, "necesita un número, no «-1»");
        error("no es un número", {"--leyenda", "dos"}, "necesita un número, no «dos»");
        error("un número enorme", {"--rima", "99999999999999999999"}, "necesita un número");
        error("sin número", {"--rima"}, "«--rima» necesita un número");
        error("leyenda cero", {"--leyenda", "0"}, "no hay leyenda 0: van de la 1 a la 2");
        error("leyenda fuera", {"--leyenda", "3"}, "no hay leyenda 3");
        error("capítulo fuera", {"--leyenda", "1", "--capitulo", "4"}, "la leyenda 1 no tiene capítulo 4: tiene 3 capítulos");
        error("página fuera", {"--carta", "1", "--pagina", "3"}, "la carta 1 no tiene página 3: tiene 2 páginas");
        error("capítulo sin leyenda", {"--capitulo", "2"}, "«--capitulo» va con «--leyenda»");
        error("página con una leyenda", {"--leyenda", "1", "--pagina", "2"}, "«--pagina» va con «--carta»");
        error("documentación fuera", {"--documentacion", "6"}, "no hay página 6 de la documentación");
        error("dos lugares", {"--rima", "3", "--album"}, "«--rima» y «--album» no van juntos");
        error("un lugar y una búsqueda", {"--buscar", "flor", "--carta", "1"}, "«--buscar» y «--carta» no van juntos");
        error("dos veces", {"--rima", "3", "--rima", "4"}, "«--rima» está dos veces");
        error("un capítulo dos veces", {"--leyenda", "1", "--capitulo", "1", "--capitulo", "2"},
              "«--capitulo» está dos veces");
        error("una opción de búsqueda sola", {"--sin-acentos", "--rima", "3"}, "«--sin-acentos» va con «--buscar»");
        error("búsqueda sin texto", {"--buscar"}, "«--buscar» necesita un texto");
        error("búsqueda en blanco", {"--buscar", " \t "}, "«--buscar» necesita un texto que buscar");
        error("valor a una opción sin él", {"--album=1"}, "«--album» no lleva valor");
        error("un error gana a la ayuda", {"--help", "--rimas"}, "opción desconocida «--rimas»");
    }
    void leer()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(LineaOrdenes::Accion, accion);
        QFETCH(LineaOrdenes::Seccion, seccion);
        QFETCH(int, numero);
        QFETCH(int, unidad);
        QFETCH(QString, error);
        const Orden o = Leer(QStringList{QStringLiteral("ortavel")} + argumentos, limites());
        QCOMPARE(o.error.contains(error), true);
        QCOMPARE(o.accion, accion);
        if (accion == Accion::Error) {
            QVERIFY(!o.error.contains(QLatin1Char('\n')));
            return;
        }
        QCOMPARE(o.lugar.seccion, seccion);
        QCOMPARE(o.lugar.numero, numero);
        QCOMPARE(o.lugar.unidad, unidad);
    }

    // What a second start hands to the first is its own request, as given, without Qt's
    // options; the first reads it back to the same place.
    void loQueSeEntregaSeLeeIgual()
    {
        const Orden o = Leer({"/usr/bin/ortavel", "-style", "fusion", "--carta=1", "--pagina", "2"}, limites());
        QCOMPARE(o.argumentos, (QStringList{"--carta=1", "--pagina", "2"}));
        const Orden otra = Leer(QStringList{QStringLiteral("ortavel")} + o.argumentos, limites());
        QCOMPARE(otra.accion, Accion::Abrir);
        QCOMPARE(otra.lugar.seccion, Seccion::Carta);
        QCOMPARE(otra.lugar.unidad, 2);
    }

    void laBusquedaTomaSuTextoYSusOpciones()
    {
        // A text that begins with a dash is the search's, as its value.
        const Orden o = Leer({"ortavel", "--sin-acentos", "--buscar", "-dijo-"}, limites());
        QCOMPARE(o.accion, Accion::Buscar);
        QCOMPARE(o.texto, QStringLiteral("-dijo-"));
        QVERIFY(o.sinAcentos);
        QVERIFY(!o.palabras);
    }

    // The real program: its answers, on standard output or error, and its exit codes, with no
    // display at all.
    void elProgramaContestaSinPantalla_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("salida");   // how standard output begins
        QTest::addColumn<QString>("errores");  // what standard error holds, in part
        QTest::newRow("ayuda") << QStringList{"--help"} << 0 << QStringLiteral("Uso: ortavel") << QString();
        QTest::newRow("versión") << QStringList{"--version"} << 0
                                 << QStringLiteral("ortavel (Obras de Ortavel) " ORTAVEL_VERSION "\n") << QString();
        QTest::newRow("opción mala") << QStringList{"--rimas", "3"} << 2 << QString()
                                     << QStringLiteral("ortavel: opción desconocida «--rimas»; véase «ortavel --help»\n");
        QTest::newRow("rima fuera") << QStringList{"--rima", "95"} << 2 << QString() << QStringLiteral("no hay rima 95");
        QTest::newRow("capítulo fuera") << QStringList{"--leyenda", "1", "--capitulo", "99"} << 2 << QString()
                                        << QStringLiteral("no tiene capítulo 99");
        QTest::newRow("texto suelto") << QStringList{"corazón"} << 2 << QString() << QStringLiteral("«corazón» no es una opción");
        QTest::newRow("búsqueda en blanco") << QStringList{"--buscar", "  "} << 2 << QString()
                                            << QStringLiteral("necesita un texto que buscar");
        QTest::newRow("sin aciertos") << QStringList{"--buscar", "zzzq"} << 1 << QString()
                                      << QStringLiteral("«zzzq» no aparece en las obras.\n");
        QTest::newRow("un carácter de ninguna parte") << QStringList{"--buscar", "∑"} << 1 << QString()
                                                      << QStringLiteral("El carácter «∑» no aparece");
    }
    void elProgramaContestaSinPantalla()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(int, codigo);
        QFETCH(QString, salida);
        QFETCH(QString, errores);
        const Salida s = ejecutar(argumentos);
        QCOMPARE(s.codigo, codigo);
        QVERIFY2(s.salida.startsWith(salida), qPrintable(s.salida));
        if (salida.isEmpty())
            QCOMPARE(s.salida, QString());
        if (errores.isEmpty())
            QCOMPARE(s.errores, QString());
        else {
            QVERIFY2(s.errores.contains(errores), qPrintable(s.errores));
            QCOMPARE(s.errores.count(QLatin1Char('\n')), 1);
        }
    }

    // Every hit, one line each, as the search window's rows say it, in the window's order.
    void laBusquedaEscribeLasFilasDeLaVentana_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("palabras");
        QTest::addColumn<bool>("sinAcentos");
        QTest::newRow("una palabra") << QStringLiteral("corazón") << false << false;
        QTest::newRow("palabras enteras y sin acentos") << QStringLiteral("corazon") << true << true;
        QTest::newRow("en toda la obra") << QStringLiteral("puente") << false << false;
    }
    void laBusquedaEscribeLasFilasDeLaVentana()
    {
        QFETCH(QString, texto);
        QFETCH(bool, palabras);
        QFETCH(bool, sinAcentos);
        ModVar mv;
        llenarTextos(mv);
        FrmBuscar ventana(mv, {});
        ventana.ChkPalabras->setChecked(palabras);
        ventana.ChkAcentos->setChecked(sinAcentos);
        ventana.TxtBuscar->setText(texto);
        ventana.Buscar();
        QStringList filas;
        QAbstractItemModel *m = ventana.LstResultados->model();
        for (int f = 0; f < m->rowCount(); ++f)
            if (ventana.AciertoDeFila(f))
                filas << m->index(f, 0).data().toString();
        QVERIFY(filas.size() > 1);

        QStringList argumentos{QStringLiteral("--buscar=") + texto};
        if (palabras)
            argumentos.prepend(QStringLiteral("--palabras"));
        if (sinAcentos)
            argumentos << QStringLiteral("--sin-acentos");
        const Salida s = ejecutar(argumentos);
        QCOMPARE(s.codigo, 0);
        QCOMPARE(s.errores, QString());
        QVERIFY(s.salida.endsWith(QLatin1Char('\n')));
        QCOMPARE(s.salida.chopped(1).split(QLatin1Char('\n')), filas);
    }
};

QTEST_MAIN(TstLineaOrdenes)
#include "tst_lineaordenes.moc"
