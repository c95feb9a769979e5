// Lays every poem out in its box with the program's font and prints what the reader will see:
// lines, visible lines, pages, and every fault of the layout. With --cajas it prints the rows of
// poems/cajas.inc with the short poems' boxes sized to their texts. With --dir FOLDER it reads
// the poem files from FOLDER (LF line breaks, as they are kept) instead of the built-in texts,
// and with --rima N it looks at poem N alone. With --capturas FOLDER it also saves a picture of
// every page of every poem it looks at, as FOLDER/NN-P.png.
#include "platform/Fuentes.h"
#include "poems/CajaRima.h"
#include "poems/MaquetaRimas.h"
#include "poems/Rimas.h"
#include "shell/Twips.h"

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Fuentes::Sustituir();
    const bool cajas = app.arguments().contains(QStringLiteral("--cajas"));
    const QStringList args = app.arguments();
    const int iDir = int(args.indexOf(QStringLiteral("--dir")));
    const QString carpeta = iDir > 0 && iDir + 1 < args.size() ? args[iDir + 1] : QString();
    const int iRima = int(args.indexOf(QStringLiteral("--rima")));
    const int sola = iRima > 0 && iRima + 1 < args.size() ? args[iRima + 1].toInt() : -1;
    const int iCap = int(args.indexOf(QStringLiteral("--capturas")));
    const QString capturas = iCap > 0 && iCap + 1 < args.size() ? args[iCap + 1] : QString();
    QWidget pagina;
    pagina.resize(421, 584);
    if (!CajaRima::FuenteDeLasPaginas())
        std::printf("the font here is %s, not %s: the lines break elsewhere, and the viewer lays the pages out "
                    "again, every page as many lines as its box shows\n",
                    qPrintable(QFontInfo(CajaRima::Fuente()).family()), qPrintable(CajaRima::FamiliaDeLasPaginas));
    for (int k = 0; k < Rimas::NumRimas; ++k) {
        if (sola >= 0 && k != sola)
            continue;
        QString texto = Rimas::Texto(k);
        if (!carpeta.isEmpty()) {
            QFile f(QStringLiteral("%1/%2.txt").arg(carpeta).arg(k, 2, 10, QLatin1Char('0')));
            texto = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).replace(QLatin1Char('\n'), QStringLiteral("\r\n")) : QString();
        }
        CajaRima caja(&pagina, k, texto);
        caja.show();
        pagina.show();
        QCoreApplication::processEvents();
        const QStringList lineas = caja.Texto().split(QStringLiteral("\r\n"));
        if (cajas) {
            Rimas::Caja c = Rimas::CajaDe(k);
            if (!Rimas::EsLarga(k) && k != 4 && k != 8 && !caja.Texto().isEmpty()) {
                const QFontMetrics fm(CajaRima::Fuente());
                int ancho = 0;
                for (const QString &l : lineas) {
                    int tabs = 0;
                    while (tabs < l.size() && l[tabs] == QLatin1Char('\t'))
                        ++tabs;
                    ancho = qMax(ancho, tabs * 40 + fm.horizontalAdvance(l.mid(tabs)));
                }
                const int n = int(lineas.size()) - 1;
                c.alto = qMax(1455, MaquetaRimas::AltoParaLineas(n));
                c.ancho = qBound(2775, ((ancho + 4 + 24) * 15 + 74) / 75 * 75, 5055);
                // Centred across the page's reading area, lower on the page when short.
                c.izquierda = qBound(720, (3180 - c.ancho / 2) / 15 * 15, 1920);
                c.arriba = qBound(1800, (5100 - c.alto / 2) / 15 * 15, 3600);
            }
            std::printf("    /* %2d */ {{%d, %d, %d, %d}, %s},\n", k, c.izquierda, c.arriba, c.ancho,
                        c.alto, Rimas::EsLarga(k) ? "true" : "false");
            continue;
        }
        if (caja.Texto().isEmpty())
            continue;
        const QStringList faltas = MaquetaRimas::Revisar(caja);
        std::printf("%2d: %d lines, box shows %d, %d page(s)%s\n", k, caja.TotalLineas(),
                    caja.LineasVisibles(), caja.Paginas(), caja.EsLarga() ? " (long)" : "");
        if (caja.Paginas() > 1) {
            std::printf("    pages, by the box's lines:");
            for (const MaquetaRimas::Pagina &p : MaquetaRimas::Paginas(caja))
                std::printf(" %d-%d", p.primeraLinea + 1, p.ultimaLinea + 1);
            std::printf("\n");
        }
        for (const QString &f : faltas)
            std::printf("    %s\n", qPrintable(f));
        if (!capturas.isEmpty()) {
            const QList<MaquetaRimas::Pagina> paginas = MaquetaRimas::Paginas(caja);
            for (int p = 0; p < paginas.size(); ++p) {
                caja.ColocarCursor(0);
                if (p > 0)
                    caja.ColocarCursor(p + 1 == caja.Paginas() ? int(caja.Texto().size()) : caja.Desplazamiento(p + 1));
                caja.grab().save(QStringLiteral("%1/%2-%3.png").arg(capturas).arg(k, 2, 10, QLatin1Char('0')).arg(p + 1));
            }
        }
    }
    return 0;
}
