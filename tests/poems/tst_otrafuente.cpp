// The poem page on a machine without the font its pages were laid out for (a portable copy
// where Comic Neue is missing): the lines break elsewhere, and the page lays its pages out again,
// so that every verse of every poem is on some page the arrows reach.
#include "Ventanas.h"
#include "platform/Fuentes.h"
#include "poems/Rimas.h"

#include <QFontInfo>
#include <QTextBlock>

#include <cstdlib>

class TstOtraFuente : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (CajaRima::FuenteDeLasPaginas())
            QSKIP("fontconfig still gives the pages' own font: the font could not be taken away");
    }

    void ningunVersoQuedaFueraDeLasPaginas()
    {
        Ventanas v;
        QStringList faltas;
        for (int k = 0; k < Rimas::NumRimas; ++k) {
            v.mv.RimaActual = qint16(k);
            v.mv.PaginaActual = 1;
            v.visor()->Mostrar();
            CajaRima *caja = v.visor()->TxtRima(k);
            const int n = caja->Paginas();
            const int conTexto = caja->TotalLineas() - 1;
            QSet<int> vistas;
            // Every page the arrows reach, and one press past the last.
            for (int p = 1; p <= n + 1; ++p) {
                const int primera = caja->PrimeraLineaVisible();
                for (int l = primera; l < primera + caja->LineasVisibles(); ++l)
                    vistas.insert(l);
                v.visor()->ImgPagSig_Click();
            }
            for (int l = 0; l < conTexto; ++l)
                if (!vistas.contains(l)) {
                    faltas << QStringLiteral("poem %1: line %2 of %3 is on no page").arg(k).arg(l + 1).arg(conTexto);
                    break;
                }
            // The arrows stand wherever there is more than one page, and only there.
            if (v.visor()->FlechasALaVista() != (n > 1))
                faltas << QStringLiteral("poem %1: %2 pages, arrows %3").arg(k).arg(n).arg(v.visor()->FlechasALaVista());
        }
        QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(QLatin1Char('\n'))));
    }

    // Poem 76, whose second page began at «con un son de campana» and left nine verses out.
    void laRima76SeLeeEntera()
    {
        Ventanas v;
        v.mv.RimaActual = 76;
        v.visor()->Mostrar();
        CajaRima *caja = v.visor()->TxtRima(76);
        QVERIFY(caja->Paginas() > Rimas::Paginas(76));
        QString leido;
        int hasta = -1;
        for (int p = 1; p <= caja->Paginas(); ++p) {
            const int primera = caja->PrimeraLineaVisible();
            QVERIFY2(primera <= hasta + 1, qPrintable(QStringLiteral("page %1 begins on line %2, after %3").arg(p).arg(primera).arg(hasta)));
            hasta = primera + caja->LineasVisibles() - 1;
            v.visor()->ImgPagSig_Click();
        }
        QVERIFY(hasta >= caja->TotalLineas() - 2);
    }
};

int main(int argc, char *argv[])
{
    // Before the font database is made: fontconfig as the machine has it, less Comic Neue.
    QTemporaryDir dir;
    QFile conf(dir.filePath("fonts.conf"));
    if (!conf.open(QIODevice::WriteOnly))
        return 1;
    conf.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
               "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
               "  <selectfont><rejectfont><pattern><patelt name=\"family\"><string>Comic Neue</string></patelt>"
               "</pattern></rejectfont></selectfont>\n</fontconfig>\n");
    conf.close();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(conf.fileName()));
    QApplication app(argc, argv);
    Fuentes::Sustituir();
    TstOtraFuente t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_otrafuente.moc"
