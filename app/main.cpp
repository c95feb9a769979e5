#include "assets/Arte.h"
#include "app/BusquedaObras.h"
#include "app/FrmMain.h"
#include "app/LineaOrdenes.h"
#include "app/ProgramaUnico.h"
#include "corpus/ModCelda.h"
#include "corpus/ModLeyendas.h"
#include "corpus/ModLeyendas2.h"
#include "platform/Fuentes.h"
#include "platform/Senales.h"
#include "platform/Traduccion.h"
#include "shell/Arranque.h"
#include "edicion/LineaDeOrdenes.h"
#include "shell/Carpetas.h"
#include "shell/ModVar.h"

#include <QApplication>
#include <QIcon>
#include <QPointer>
#include <QTextStream>

#include <cstdio>
#ifdef Q_OS_UNIX
#include <csignal>
#endif

namespace {
// The search over the whole works, printed: no window, no display.
int BuscarSinVentanas(const LineaOrdenes::Orden &orden)
{
    ModVar mv;
    Arranque::LlenarRomanos(mv);
    ModLeyendas::CargarLeyendas(mv);
    ModLeyendas2::CargarLeyendas2(mv);
    ModCelda::CargarCartas(mv);
    const BusquedaObras::Obras obras(BusquedaObras::TextosDeLaObra(mv));
    QTextStream salida(stdout), errores(stderr);
    return LineaOrdenes::Buscar(orden, obras, salida, errores);
}
}

int main(int argc, char *argv[])
{
#ifdef Q_OS_UNIX
    // A file that may not grow (ulimit -f) makes its write fail, which the data files tell the
    // user, instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    // Read before any display is opened: the help, the version, a mistake and a search need none.
    QStringList argumentos;
    for (int i = 0; i < argc; ++i)
        argumentos << QString::fromLocal8Bit(argv[i]);
    const LineaOrdenes::Orden orden = LineaOrdenes::Leer(argumentos, LineaOrdenes::LimitesDeLaObra());
    switch (orden.accion) {
    case LineaOrdenes::Accion::Ayuda:
        QTextStream(stdout) << LineaOrdenes::Ayuda(LineaOrdenes::LimitesDeLaObra());
        return 0;
    case LineaOrdenes::Accion::Version:
        QTextStream(stdout) << LineaOrdenes::Version();
        return 0;
    case LineaOrdenes::Accion::Error:
        QTextStream(stderr) << "ortavel: " << orden.error << "; véase «ortavel --help»\n";
        return LineaOrdenes::MalUso;
    case LineaOrdenes::Accion::Buscar:
        return BuscarSinVentanas(orden);
    case LineaOrdenes::Accion::Epub:
    case LineaOrdenes::Accion::Pdf:
        return Edicion::EscribirLasObras(orden.accion == LineaOrdenes::Accion::Pdf, orden.texto, argc, argv);
    case LineaOrdenes::Accion::Abrir:
        break;
    }

    // The menu, once it is made: what a signal to end closes.
    QPointer<FrmMain> hecho;
    QApplication app(argc, argv);
    // Ended from outside, the program leaves as if the menu were closed, keeping the favourites;
    // from its first moment, so that a signal that comes while the menu is being made (which
    // clears the stale temporaries and reads the lists) ends it the same way once it runs.
    Senales::AlTerminar(&app, [&hecho] {
        if (hecho)
            hecho->close();
        else
            QCoreApplication::quit();
    });
    app.setApplicationName(Carpetas::NombrePrograma);
    app.setApplicationVersion(QStringLiteral(ORTAVEL_VERSION));
    app.setDesktopFileName(QStringLiteral(ORTAVEL_ID));

    // A program already running takes the request and comes forward; this one ends. The bus
    // answers while the menu is made, which is never shown if another takes the request.
    ProgramaUnico unico(QStringLiteral(ORTAVEL_ID));
    unico.Preguntar(orden.argumentos);

    app.setWindowIcon(QIcon(Arte::Imagen(QStringLiteral("menu/icono"))));
    Fuentes::Sustituir();
    Traduccion::CargarQtEnEspanol();

    ModVar mv;
    FrmMain menu(mv, QCoreApplication::applicationDirPath());
    switch (unico.Respuesta()) {
    case ProgramaUnico::Papel::Entregado:
        return 0;
    case ProgramaUnico::Papel::NoResponde:
        QTextStream(stderr) << "ortavel: el programa ya está abierto, pero no responde\n";
        return 1;
    case ProgramaUnico::Papel::Primero:
    case ProgramaUnico::Papel::Solo:
        break;
    }
    hecho = &menu;
    menu.show();
    if (orden.lugar.seccion != LineaOrdenes::Seccion::Menu)
        ProgramaUnico::AbrirAlEmpezar(menu, orden);
    unico.Servir(&menu);
    return app.exec();
}
