// Every test program runs in a world of its own: its own settings, data and runtime folders,
// made fresh at its start and removed at its end, so that tests run side by side, or one after
// another, never see what another left. Run by hand, it is offscreen as under ctest.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {
struct Entorno {
    std::unique_ptr<QTemporaryDir> carpeta;

    Entorno()
    {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        carpeta = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/ortavel-prueba-XXXXXX"));
        if (!carpeta->isValid())
            qFatal("no temporary folder for the test: %s", qPrintable(carpeta->errorString()));
        const char *variables[][2] = {{"XDG_CONFIG_HOME", "config"}, {"XDG_DATA_HOME", "datos"},
                                      {"XDG_CACHE_HOME", "cache"}, {"XDG_RUNTIME_DIR", "run"}};
        for (const auto &v : variables) {
            const QString ruta = carpeta->filePath(QString::fromLatin1(v[1]));
            QDir().mkpath(ruta);
            qputenv(v[0], QFile::encodeName(ruta));
        }
        QFile::setPermissions(carpeta->filePath(QStringLiteral("run")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};
const Entorno entorno;
}
