#include "assets/Arte.h"
#include "platform/Fuentes.h"
#include "platform/Senales.h"
#include "platform/Traduccion.h"
#include "app/FrmMain.h"
#include "edicion/LineaDeOrdenes.h"
#include "shell/Carpetas.h"
#include "shell/ModVar.h"

#include <QApplication>
#include <QIcon>

#ifdef Q_OS_UNIX
#include <csignal>
#endif

int main(int argc, char *argv[])
{
#ifdef Q_OS_UNIX
    // A file that may not grow (ulimit -f) makes its write fail, which the data files tell the
    // user, instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    // --epub FICHERO, --pdf FICHERO: an edition of the whole works, with no window.
    if (const int salida = Edicion::EjecutarLineaDeOrdenes(argc, argv); salida >= 0)
        return salida;
    QApplication app(argc, argv);
    app.setApplicationName(Carpetas::NombrePrograma);
    app.setDesktopFileName(QStringLiteral(ORTAVEL_ID));
    app.setWindowIcon(QIcon(Arte::Imagen(QStringLiteral("menu/icono"))));
    Fuentes::Sustituir();
    Traduccion::CargarQtEnEspanol();

    ModVar mv;
    FrmMain menu(mv, QCoreApplication::applicationDirPath());
    // Ended from outside, the program leaves as if the menu were closed, keeping the favourites.
    Senales::AlTerminar(&menu, [&menu] { menu.close(); });
    menu.show();
    return app.exec();
}
