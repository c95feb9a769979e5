#pragma once

// Qt's own texts (the context menu of every text box, the standard buttons and dialogs) in
// Spanish, as the rest of the program, whatever language the desktop speaks.
namespace Traduccion {
// Installs Qt's Spanish translation on the running application; false when the desktop does not
// have it (the Debian package qt6-translations-l10n), and Qt's texts then stay in English.
bool CargarQtEnEspanol();
}
