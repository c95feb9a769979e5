#include "app/LineaOrdenes.h"
#include "app/BusquedaObras.h"
#include "gallery/Documentos.h"
#include "poems/Rimas.h"
#include "reader/ConfiguracionLector.h"

#include <QTextStream>

#include <optional>

namespace LineaOrdenes {
namespace {
// Qt's own options, which the application takes off the command line itself: those that take a
// value, and the others. A session manager restarts the program with -session.
const QStringList OpcionesQtConValor = {
    QStringLiteral("platform"), QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
    QStringLiteral("plugin"), QStringLiteral("display"), QStringLiteral("style"), QStringLiteral("stylesheet"),
    QStringLiteral("session"), QStringLiteral("name"), QStringLiteral("qwindowgeometry"),
    QStringLiteral("qwindowtitle"), QStringLiteral("qwindowicon"),
};
const QStringList OpcionesQtSinValor = {QStringLiteral("reverse"), QStringLiteral("nograb"),
                                        QStringLiteral("dograb"), QStringLiteral("sync")};

QString nombreQt(const QString &a)
{
    if (a.startsWith(QLatin1String("--")))
        return a.mid(2);
    return a.startsWith(QLatin1Char('-')) ? a.mid(1) : QString();
}

QString entre(const QString &t) { return QStringLiteral("«%1»").arg(t); }

// A number as a user writes it: digits only, and not so many that they overflow.
bool numero(const QString &t, int &n)
{
    if (t.isEmpty() || t.size() > 9)
        return false;
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    n = t.toInt();
    return true;
}

QString cuantos(int n, const char *uno, const char *varios)
{
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(n == 1 ? uno : varios));
}
}

Limites LimitesDeLaObra()
{
    Limites l;
    l.ultimaRima = Rimas::Ultima;
    l.capitulos = ConfiguracionLector::Leyendas().unidades;
    l.paginas = ConfiguracionLector::Celda().unidades;
    l.documentos = Documentos::NumPaginas;
    return l;
}

Orden Leer(const QStringList &argumentos, const Limites &limites)
{
    Orden o;
    bool ayuda = false, version = false;
    // Each option given, with its value: the checks that need them all come after.
    struct Dada {
        QString nombre, valor;
        int n = 0;
    };
    std::vector<Dada> pedidas;  // the places and the search: only one of them may be given
    std::optional<Dada> capitulo, pagina;
    QString primeraOpcionDeBusqueda;
    auto fallo = [&o](const QString &e) {
        if (o.error.isEmpty())
            o.error = e;
    };

    for (int i = 1; i < argumentos.size(); ++i) {
        const QString a = argumentos.at(i);
        const QString qt = nombreQt(a);
        if (OpcionesQtConValor.contains(qt)) {
            ++i;
            continue;
        }
        if (OpcionesQtSinValor.contains(qt))
            continue;

        QString nombre = a, valor;
        bool enLinea = false;
        if (a.startsWith(QLatin1String("--"))) {
            const qsizetype igual = a.indexOf(QLatin1Char('='));
            if (igual > 0) {
                nombre = a.left(igual);
                valor = a.mid(igual + 1);
                enLinea = true;
            }
        }
        const bool conNumero = nombre == QLatin1String("--rima") || nombre == QLatin1String("--leyenda") ||
                               nombre == QLatin1String("--capitulo") || nombre == QLatin1String("--carta") ||
                               nombre == QLatin1String("--pagina") || nombre == QLatin1String("--documentacion");
        const bool conFichero = nombre == QLatin1String("--epub") || nombre == QLatin1String("--pdf");
        const bool conTexto = nombre == QLatin1String("--buscar") || conFichero;
        const bool sinValor = nombre == QLatin1String("--help") || nombre == QLatin1String("-h") ||
                              nombre == QLatin1String("--version") || nombre == QLatin1String("--album") ||
                              nombre == QLatin1String("--palabras") || nombre == QLatin1String("--sin-acentos");
        if (!conNumero && !conTexto && !sinValor) {
            if (a.startsWith(QLatin1Char('-')) && a.size() > 1)
                fallo(QStringLiteral("opción desconocida %1").arg(entre(nombre)));
            else
                fallo(QStringLiteral("%1 no es una opción: un texto se busca con «--buscar TEXTO»").arg(entre(a)));
            continue;
        }
        o.argumentos << a;
        if (sinValor && enLinea) {
            fallo(QStringLiteral("%1 no lleva valor").arg(entre(nombre)));
            continue;
        }
        if (!sinValor && !enLinea) {
            if (i + 1 >= argumentos.size()) {
                fallo(QStringLiteral("%1 necesita %2").arg(entre(nombre),
                                                           conFichero ? QStringLiteral("el nombre de un fichero")
                                                           : conTexto ? QStringLiteral("un texto")
                                                                      : QStringLiteral("un número")));
                continue;
            }
            valor = argumentos.at(++i);
            o.argumentos << valor;
        }

        Dada d{nombre, valor};
        if (conFichero && valor.isEmpty()) {
            fallo(QStringLiteral("%1 necesita el nombre de un fichero").arg(entre(nombre)));
            continue;
        }
        if (conNumero && !numero(valor, d.n)) {
            fallo(QStringLiteral("%1 necesita un número, no %2").arg(entre(nombre), entre(valor)));
            continue;
        }
        if (nombre == QLatin1String("--help") || nombre == QLatin1String("-h"))
            ayuda = true;
        else if (nombre == QLatin1String("--version"))
            version = true;
        else if (nombre == QLatin1String("--capitulo") || nombre == QLatin1String("--pagina")) {
            std::optional<Dada> &unidad = nombre == QLatin1String("--capitulo") ? capitulo : pagina;
            if (unidad)
                fallo(QStringLiteral("%1 está dos veces").arg(entre(nombre)));
            unidad = d;
        } else if (nombre == QLatin1String("--palabras") || nombre == QLatin1String("--sin-acentos")) {
            (nombre == QLatin1String("--palabras") ? o.palabras : o.sinAcentos) = true;
            if (primeraOpcionDeBusqueda.isEmpty())
                primeraOpcionDeBusqueda = nombre;
        } else
            pedidas.push_back(d);
    }

    if (o.error.isEmpty() && pedidas.size() > 1)
        fallo(pedidas[0].nombre == pedidas[1].nombre
                  ? QStringLiteral("%1 está dos veces").arg(entre(pedidas[0].nombre))
                  : QStringLiteral("%1 y %2 no van juntos: se pide una cosa cada vez")
                        .arg(entre(pedidas[0].nombre), entre(pedidas[1].nombre)));
    const QString pedida = pedidas.empty() ? QString() : pedidas[0].nombre;
    if (capitulo && pedida != QLatin1String("--leyenda"))
        fallo(QStringLiteral("«--capitulo» va con «--leyenda»"));
    if (pagina && pedida != QLatin1String("--carta"))
        fallo(QStringLiteral("«--pagina» va con «--carta»"));
    if (!primeraOpcionDeBusqueda.isEmpty() && pedida != QLatin1String("--buscar"))
        fallo(QStringLiteral("%1 va con «--buscar»").arg(entre(primeraOpcionDeBusqueda)));

    if (o.error.isEmpty() && !pedidas.empty()) {
        const Dada &d = pedidas[0];
        const int n = d.n;
        if (pedida == QLatin1String("--rima")) {
            if (n > limites.ultimaRima)
                fallo(QStringLiteral("no hay rima %1: van de la 0 (la dedicatoria) a la %2").arg(n).arg(limites.ultimaRima));
            o.lugar = {Seccion::Rima, n, 1};
        } else if (pedida == QLatin1String("--leyenda") || pedida == QLatin1String("--carta")) {
            const bool leyenda = pedida == QLatin1String("--leyenda");
            const std::vector<int> &unidades = leyenda ? limites.capitulos : limites.paginas;
            const std::optional<Dada> &u = leyenda ? capitulo : pagina;
            const int total = int(unidades.size());
            if (n < 1 || n > total) {
                fallo(total == 0 ? QStringLiteral("no hay %1 en esta edición").arg(leyenda ? QStringLiteral("leyendas") : QStringLiteral("cartas"))
                                 : QStringLiteral("no hay %1 %2: van de la 1 a la %3")
                                       .arg(leyenda ? QStringLiteral("leyenda") : QStringLiteral("carta"))
                                       .arg(n).arg(total));
            } else {
                const int tiene = unidades[std::size_t(n - 1)];
                const int unidad = u ? u->n : 1;
                if (unidad < 1 || unidad > tiene)
                    fallo(QStringLiteral("la %1 %2 no tiene %3 %4: tiene %5")
                              .arg(leyenda ? QStringLiteral("leyenda") : QStringLiteral("carta"))
                              .arg(n)
                              .arg(leyenda ? QStringLiteral("capítulo") : QStringLiteral("página"))
                              .arg(unidad)
                              .arg(leyenda ? cuantos(tiene, "capítulo", "capítulos") : cuantos(tiene, "página", "páginas")));
                o.lugar = {leyenda ? Seccion::Leyenda : Seccion::Carta, n, unidad};
            }
        } else if (pedida == QLatin1String("--documentacion")) {
            if (n < 1 || n > limites.documentos)
                fallo(QStringLiteral("no hay página %1 de la documentación: van de la 1 a la %2").arg(n).arg(limites.documentos));
            o.lugar = {Seccion::Documentacion, n, 1};
        } else if (pedida == QLatin1String("--album")) {
            o.lugar = {Seccion::Album, 0, 1};
        } else if (pedida == QLatin1String("--epub") || pedida == QLatin1String("--pdf")) {
            o.accion = pedida == QLatin1String("--epub") ? Accion::Epub : Accion::Pdf;
            o.texto = d.valor;
        } else {
            o.accion = Accion::Buscar;
            o.texto = d.valor;
            if (BusquedaObras::Preparar(o.texto, o.sinAcentos).isEmpty())
                fallo(QStringLiteral("«--buscar» necesita un texto que buscar"));
        }
    }

    if (!o.error.isEmpty())
        o.accion = Accion::Error;
    else if (ayuda)
        o.accion = Accion::Ayuda;
    else if (version)
        o.accion = Accion::Version;
    return o;
}

QString Ayuda(const Limites &l)
{
    return QStringLiteral(
               "Uso: ortavel [OPCIÓN]\n"
               "Las obras completas del poeta Ortavel: sus rimas, sus leyendas y sus cartas, con su\n"
               "álbum de fotografías y la documentación sobre él.\n"
               "\n"
               "Sin opciones abre el menú. Si el programa ya está abierto, lo trae delante y le pasa\n"
               "lo que se pide: no se abre otro.\n"
               "\n"
               "  --rima N                   abre la rima N (de la 0, la dedicatoria, a la %1)\n"
               "  --leyenda N [--capitulo C] abre la leyenda N (de la 1 a la %2), en su capítulo C\n"
               "  --carta N [--pagina P]     abre la carta N (de la 1 a la %3), en su página P\n"
               "  --documentacion N          abre la página N de la documentación (de la 1 a la %4)\n"
               "  --album                    abre el álbum de fotografías\n"
               "  --buscar TEXTO             escribe cada lugar de las obras donde está TEXTO, uno por\n"
               "                             línea, sin abrir ninguna ventana\n"
               "    --palabras               solo palabras enteras\n"
               "    --sin-acentos            sin distinguir acentos («corazon» halla «corazón»)\n"
               "  --epub FICHERO             escribe las obras completas en un libro EPUB, sin abrir\n"
               "                             ninguna ventana\n"
               "  --pdf FICHERO              escribe las obras completas en un PDF, sin abrir ninguna\n"
               "                             ventana\n"
               "  -h, --help                 muestra esta ayuda\n"
               "      --version              muestra la versión\n"
               "\n"
               "Estado de salida: 0 si todo fue bien; con --buscar, 0 si el texto está en alguna\n"
               "parte y 1 si no está; con --epub o --pdf, 1 si el fichero no se pudo escribir; 1 si\n"
               "el programa ya abierto no responde; 2 si una opción o un número no son válidos.\n")
        .arg(l.ultimaRima)
        .arg(l.capitulos.size())
        .arg(l.paginas.size())
        .arg(l.documentos);
}

QString Version()
{
    return QStringLiteral("ortavel (Obras de Ortavel) %1\n").arg(QStringLiteral(ORTAVEL_VERSION));
}

int Buscar(const Orden &orden, const BusquedaObras::Obras &obras, QTextStream &salida, QTextStream &errores)
{
    BusquedaObras::Opciones opciones;
    opciones.palabrasEnteras = orden.palabras;
    opciones.sinAcentos = orden.sinAcentos;
    const BusquedaObras::Resultado r = obras.Buscar(orden.texto, opciones);
    for (const BusquedaObras::Acierto &a : r.aciertos)
        salida << obras.LineaDe(a) << '\n';
    salida.flush();
    if (r.aciertos.empty()) {
        errores << r.aviso << '\n';
        errores.flush();
        return SinAciertos;
    }
    return HayAciertos;
}
}
