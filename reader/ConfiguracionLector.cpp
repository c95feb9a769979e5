#include "reader/ConfiguracionLector.h"
#include "corpus/Textos.h"
#include "shell/ModVar.h"
#include "shell/Posiciones.h"

namespace ConfiguracionLector {
namespace {

QString TextoLeyenda(const ModVar &mv, int fila, int u)
{
    return mv.TextoLeyenda(fila + 1, u);
}

QString TextoCarta(const ModVar &mv, int fila, int u)
{
    return mv.TextoCarta(fila + 1, u);
}

QString dos(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}
}

Config Leyendas()
{
    Config c;
    c.nombre = QStringLiteral("FrmLeyendas");
    c.titulo = QStringLiteral("Obras de Ortavel - «LEYENDAS»");
    c.icono = QStringLiteral("leyendas/icono");
    c.anchoTw = 10530;
    c.altoTw = 7575;
    c.unidad = Unidad::Capitulo;

    c.nombreLista = QStringLiteral("CmbLeyenda");
    c.nombreAccesibleLista = QStringLiteral("Leyenda");
    c.nombreAccesibleCaja = QStringLiteral("Texto de la leyenda");
    c.obras = Textos::TitulosLeyendas();
    for (int l = 1; l <= Textos::NumLeyendas; ++l)
        c.unidades.push_back(Textos::CapitulosLeyenda(l));
    c.texto = TextoLeyenda;

    using C = Control;
    c.orden = {C::PicFinBus, C::OptIrA, C::OptMarcar, C::CmdAyuda, C::TxtBuscar, C::Lista,
               C::Caja, C::Titulos, C::Esquinas, C::Etiqueta, C::ImgMarcador, C::ImgCopiarObra,
               C::ImgBuscar, C::ImgCopiarUnidad, C::ImgAnterior, C::ImgSiguiente, C::Paneles,
               C::Esquina0};

    c.picFinBus = {6120, 1680, 4005, 960};
    c.picFinBusCargado = {6300, 120, 4005, 960};
    c.imagenFinBus = QStringLiteral("leyendas/fin_busqueda");
    c.cmdActual = {2580, 440, 600, 255};
    c.cmdInicial = {3230, 440, 580, 255};
    c.lblTotalBus = {2060, 450, 330, 195};
    c.tipActual = QStringLiteral("Leyenda y capítulo actual");
    c.tipInicial = QStringLiteral("Leyenda y capítulo antes de la búsqueda");

    c.optIrA = {720, 6960, 255, 255};
    c.optMarcar = {240, 6960, 255, 255};
    c.colorOpciones = QColor(173, 252, 164);
    c.cmdAyuda = {6480, 600, 255, 255};
    c.txtBuscar = {6960, 580, 1935, 285};
    c.lista = {6480, 200, 2895, 315};

    c.nombreCaja = QStringLiteral("TxtCapLey");
    c.caja = {1320, 1560, 9015, 5895};
    c.textoInicialCaja = QStringLiteral("Txt Capítulo - Leyenda\r\n");
    c.cajaConFlecha = true;
    c.cajaTextoNegro = false;

    c.nombreEtiqueta = QStringLiteral("LblCapNum");
    c.etiqueta = {6360, 1120, 1020, 240};
    c.etiquetaInicial = QStringLiteral("capitulo: I");

    const Lugar titulos[Textos::NumLeyendas] = {
        {3360, 840, 1665, 720}, {2760, 840, 2790, 600}, {3120, 900, 1620, 600},
        {1380, 840, 4800, 600}, {2040, 840, 3180, 600}, {2460, 940, 2595, 600},
        {2600, 820, 2130, 600}, {1720, 880, 3990, 600}, {2100, 960, 3495, 600},
        {2370, 880, 2850, 600}, {1760, 840, 3810, 600}, {2640, 840, 2490, 600},
        {1440, 840, 4395, 600}, {2400, 820, 2640, 600}, {3120, 840, 1950, 600},
        {2280, 840, 3450, 600},
    };
    const Lugar esquinas[Textos::NumLeyendas] = {
        {0, 0, 6000, 4500}, {0, 0, 6000, 4500}, {0, 0, 6000, 4500}, {60, 60, 6000, 4500},
        {160, 180, 5865, 4425}, {120, 100, 5640, 4095}, {120, 100, 5850, 4500}, {140, 60, 6000, 4650},
        {-80, 0, 6000, 4500}, {100, 100, 6000, 4500}, {160, 160, 6000, 4335}, {100, 100, 6000, 4500},
        {100, 100, 6000, 4500}, {40, 120, 6000, 4500}, {0, 0, 6000, 4500}, {0, 60, 6000, 4500},
    };
    for (int i = 0; i < Textos::NumLeyendas; ++i) {
        c.titulos.push_back({QStringLiteral("leyendas/titulo_") + dos(i + 1), titulos[i]});
        c.esquinas.push_back({QStringLiteral("leyendas/esquina_") + dos(i + 1), esquinas[i]});
    }
    c.paneles = {
        {QStringLiteral("ImgMenuLey"), {QStringLiteral("leyendas/menu_ley"), {6300, 120, 4050, 1035}},
         QStringLiteral("Ayuda")},
        {QStringLiteral("ImgMenuCap"), {QStringLiteral("leyendas/menu_cap"), {120, 4720, 1050, 2745}},
         QString()},
    };

    c.imgMarcador = {QStringLiteral("ImgMarcador"), QStringLiteral("lector/marcador"), 330, 6520, 0, 0, QString()};
    c.imgBuscar = {QStringLiteral("ImgBuscar"), QStringLiteral("rimas/buscar"), 9060, 555, 345, 315,
                   QStringLiteral("Buscar texto")};
    c.imgAnterior = {QStringLiteral("ImgAnterior"), QStringLiteral("lector/flecha_izquierda"), 320, 5360,
                     0, 0, QStringLiteral("Capítulo anterior")};
    c.imgSiguiente = {QStringLiteral("ImgSiguiente"), QStringLiteral("lector/flecha_derecha"), 340, 4800,
                      0, 0, QStringLiteral("Capítulo siguiente")};
    c.copiasUnidad = {{QStringLiteral("ImgCopiarCap"), QStringLiteral("rimas/copiar"), 320, 6020, 0, 0,
                       QStringLiteral("Copiar capítulo")}};
    c.copiasObra = {{QStringLiteral("ImgCopiarLey"), QStringLiteral("rimas/copiar"), 9560, 280, 0, 0,
                     QStringLiteral("Copiar leyenda")}};

    c.archivoMarca = QStringLiteral("MarLec.dat");
    c.archivoAyuda = QStringLiteral("LeyAyuda.txt");
    return c;
}

Config Celda()
{
    Config c;
    c.nombre = QStringLiteral("FrmCelda");
    c.titulo = QStringLiteral("Obras de Ortavel - «") + MayusculasMismaLongitud(Textos::TituloCartas()) +
               QStringLiteral("»");
    c.icono = QStringLiteral("cartas/icono");
    c.anchoTw = 10500;
    c.altoTw = 7500;
    c.fondo = QStringLiteral("cartas/fondo");
    c.unidad = Unidad::Pagina;

    c.nombreLista = QStringLiteral("CmbCelda");
    c.nombreAccesibleLista = QStringLiteral("Carta");
    c.nombreAccesibleCaja = QStringLiteral("Texto de la carta");
    const char *numerales[Textos::NumCartas] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
    for (int k = 1; k <= Textos::NumCartas; ++k) {
        c.obras << QStringLiteral("Carta ") + QLatin1String(numerales[k - 1]);
        c.unidades.push_back(Textos::PaginasCarta(k));
    }
    c.texto = TextoCarta;

    using C = Control;
    c.orden = {C::PicFinBus, C::TxtBuscar, C::CmdAyuda, C::Lista, C::OptIrA, C::OptMarcar, C::Caja,
               C::Titulos, C::ImgBuscar, C::ImgCopiarObra, C::Etiqueta, C::ImgMarcador, C::ImgAnterior,
               C::ImgSiguiente};

    c.picFinBus = {4080, 1320, 3915, 1185};
    c.picFinBusCargado = {6030, 0, 3915, 1185};
    c.imagenFinBus = QStringLiteral("cartas/fin_busqueda");
    c.cmdInicial = {3190, 720, 580, 255};
    c.cmdActual = {2480, 720, 600, 255};
    c.lblTotalBus = {1920, 760, 330, 195};
    c.tipActual = QStringLiteral("Carta y página actual");
    c.tipInicial = QStringLiteral("Carta y página antes de la búsqueda");

    c.txtBuscar = {6120, 720, 1935, 285};
    c.cmdAyuda = {8800, 240, 255, 255};
    c.tipAyuda = QStringLiteral("Ayuda");
    c.lista = {2160, 240, 1335, 315};
    c.optIrA = {7080, 280, 255, 255};
    c.optMarcar = {7560, 280, 255, 255};
    c.colorOpciones = QColor(254, 255, 153);

    c.nombreCaja = QStringLiteral("TxtPagCar");
    c.caja = {600, 1440, 9375, 5655};
    c.textoInicialCaja = QStringLiteral("Txt Pagina - Celda\r\n");
    c.cajaConFlecha = false;
    c.cajaTextoNegro = true;

    c.nombreEtiqueta = QStringLiteral("LblPagNum");
    c.etiqueta = {4040, 840, 1500, 240};
    c.etiquetaInicial = QStringLiteral("Página: 0 de 0");

    const Lugar titulos[Textos::NumCartas] = {
        {3360, 660, 270, 675}, {3280, 660, 315, 660}, {3160, 660, 465, 690},
        {3240, 675, 420, 690}, {3260, 660, 345, 690}, {3240, 645, 420, 750},
        {3120, 675, 570, 675}, {3040, 660, 690, 735}, {3240, 660, 420, 720},
    };
    for (int i = 0; i < Textos::NumCartas; ++i)
        c.titulos.push_back({QStringLiteral("cartas/titulo_%1").arg(i + 1), titulos[i]});

    c.imgBuscar = {QStringLiteral("ImgBuscar"), QStringLiteral("rimas/buscar"), 8160, 600, 0, 0,
                   QStringLiteral("Buscar texto")};
    c.copiasObra = {{QStringLiteral("ImgCopiar"), QStringLiteral("rimas/copiar"), 9240, 465, 0, 0,
                     QStringLiteral("Copiar carta")}};
    c.imgMarcador = {QStringLiteral("ImgMarcador"), QStringLiteral("lector/marcador"), 6360, 160, 0, 0, QString()};
    c.imgAnterior = {QStringLiteral("ImgAnterior"), QStringLiteral("lector/flecha_izquierda"), 4080, 240,
                     0, 0, QStringLiteral("Página anterior")};
    c.imgSiguiente = {QStringLiteral("ImgSiguiente"), QStringLiteral("lector/flecha_derecha"), 5040, 240,
                      0, 0, QStringLiteral("Página siguiente")};

    c.archivoMarca = QStringLiteral("MarLec1.dat");
    c.archivoAyuda = QStringLiteral("CelAyuda.txt");
    return c;
}
}
