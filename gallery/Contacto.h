#pragma once
#include <QString>

// The maker's addresses, shown and opened by the credits. They are settings of the build
// (ORTAVEL_CORREO, ORTAVEL_WEB in CMakeLists.txt), kept there and nowhere else.
namespace Contacto {
inline const QString Correo = QStringLiteral(ORTAVEL_CORREO);
inline const QString Web = QStringLiteral(ORTAVEL_WEB);
}
