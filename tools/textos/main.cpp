// A writer's aid: checks the legend and letter texts as they stand in the source folders, without
// rebuilding the program. Every unit present is checked with the rules the program's tests use;
// each fault is one line naming the file.
//
//   textos_revisar [--raiz CARPETA] [--leyenda N] [--carta N] [--docs 1] [--glosario 1]
// With --docs, the documentation pages and the credits text instead. With --glosario, the
// glossary: its faults (a form that stands in no text, an entry given twice), and then, as a
// list to read and no fault, every word of the texts that the Spanish dictionary does not know
// and that is neither a name of the world page nor a form of an entry.
#include "corpus/Comprobador.h"
#include "corpus/Glosario.h"
#include "corpus/Textos.h"
#include "gallery/Documentos.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTextStream>

namespace {
// The text of a file as the build embeds it: UTF-8, each LF made CR LF; null when missing.
QString leer(const QString &raiz, const QString &ruta)
{
    QFile f(QDir(raiz).filePath(ruta));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString t = QString::fromUtf8(f.readAll());
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

template <int A, int B, typename Longitudes, typename Ruta>
QList<int> llenar(Tabla2<QString, A, B> &tabla, const QString &raiz, int obras, Longitudes longitudes,
                  Ruta ruta, int solo, QTextStream &out)
{
    QList<int> presentes;
    for (int obra = 1; obra <= obras; ++obra) {
        if (solo && obra != solo)
            continue;
        const std::vector<int> &largos = longitudes(obra);
        for (int u = 1; u <= B; ++u) {
            const QString t = leer(raiz, ruta(obra, u));
            if (t.isNull())
                continue;
            tabla(obra, u) = t;
            if (!presentes.contains(obra))
                presentes << obra;
            const int esperada = u <= int(largos.size()) ? largos[std::size_t(u - 1)] : 0;
            out << ruta(obra, u) << ": " << t.size() << " of " << esperada << " ("
                << (t.size() - esperada > 0 ? "+" : "") << t.size() - esperada << ")\n";
        }
    }
    return presentes;
}
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QString raiz = QDir::currentPath();
    int leyenda = 0, carta = 0;
    bool docs = false, glosario = false;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--raiz"))
            raiz = args[i + 1];
        else if (args[i] == QLatin1String("--leyenda"))
            leyenda = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--carta"))
            carta = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--docs"))
            docs = args[i + 1] != QLatin1String("0");
        else if (args[i] == QLatin1String("--glosario"))
            glosario = args[i + 1] != QLatin1String("0");
    }
    QTextStream out(stdout);
    QStringList faltas;
    if (glosario) {
        // Every text of the works as it stands in the source folders.
        std::vector<QString> textos;
        for (const char *carpeta : {"corpus/leyendas", "corpus/cartas", "poems/rimas", "gallery/documentos"}) {
            QStringList rutas;
            QDirIterator it(QDir(raiz).filePath(QString::fromLatin1(carpeta)), {QStringLiteral("*.txt")}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext())
                rutas << QDir(raiz).relativeFilePath(it.next());
            rutas.sort();
            for (const QString &r : rutas)
                textos.push_back(leer(raiz, r));
        }
        const std::vector<Glosario::Entrada> entradas = Glosario::Leer(leer(raiz, Glosario::Ruta), &faltas);
        out << Glosario::Ruta << ": " << entradas.size() << " entries, " << textos.size() << " texts\n";
        faltas << Glosario::Revisar(entradas, textos);
        QString error;
        const QStringList desconocidas = Glosario::Desconocidas(textos, &error);
        if (!error.isEmpty()) {
            out << error << '\n';
        } else {
            const QStringList sin = Glosario::SinEntrada(desconocidas, leer(raiz, QStringLiteral("corpus/ortavel.md")), entradas);
            out << "Words the dictionary does not know, neither a name nor in the glossary (" << sin.size() << "):\n";
            for (const QString &w : sin)
                out << "  " << w << '\n';
        }
        leyenda = carta = -1;
    }
    if (docs) {
        for (int i = 0; i < Documentos::NumPaginas; ++i) {
            const QString t = leer(raiz, Documentos::RutaPagina(i));
            out << Documentos::RutaPagina(i) << ": " << t.size() << " of " << Documentos::Longitudes[i] << '\n';
            faltas << Documentos::RevisarPagina(i, t);
        }
        const QString t = leer(raiz, Documentos::RutaCreditos);
        out << Documentos::RutaCreditos << ": " << t.size() << " of " << Documentos::LongitudCreditos << '\n';
        faltas << Documentos::RevisarCreditos(t);
        leyenda = carta = -1;
    }
    if (!carta) {
        Tabla2<QString, 16, 10> tabla;
        const QList<int> p = llenar(tabla, raiz, Textos::NumLeyendas, Textos::LongitudesLeyenda,
                                    Textos::RutaCapitulo, leyenda, out);
        faltas << Comprobador::RevisarLeyendas(tabla, p);
    }
    if (!leyenda) {
        Tabla2<QString, 9, 4> tabla;
        const QList<int> p = llenar(tabla, raiz, Textos::NumCartas, Textos::LongitudesCarta,
                                    Textos::RutaPagina, carta, out);
        faltas << Comprobador::RevisarCartas(tabla, p);
    }
    for (const QString &f : faltas)
        out << f << '\n';
    out << (faltas.isEmpty() ? "no faults\n" : QStringLiteral("%1 faults\n").arg(faltas.size()));
    return faltas.isEmpty() ? 0 : 1;
}
