#pragma once
#include <QString>
#include <QUrl>

class QWidget;

// Hands a document path, a "mailto:" address or a web address to the desktop, which opens it
// with the user's default application. No command line is ever built from the target.
namespace AbrirShell {

// The one operation the windows call. The owner is the window whose button was clicked. Returns
// false when the desktop could not take the target at all (no application for it); what the
// application does with it afterwards is not known here. The help buttons go on either way.
bool Abrir(QWidget *propietario, const QString &destino);

// What the target becomes for the desktop: a local file URL for a path, a mail URL (the blank
// after "mailto:" dropped) for an address, the web URL itself otherwise. Invalid when the
// target is none of these.
QUrl UrlDe(const QString &destino);

// Who actually opens: the desktop by default; tests install a recorder.
class Abridor {
public:
    virtual ~Abridor() = default;
    virtual bool Abrir(QWidget *propietario, const QString &destino) = 0;
};
// Installs `a` (not owned) and returns the previous one; nullptr restores the desktop.
Abridor *Instalar(Abridor *a);
}
