#pragma once
#include <QString>
#include <QStringList>

// The documentation pages and the maker's text of the credits, as the build embedded them, and
// the checks that keep them as the windows expect them.
namespace Documentos {
constexpr int NumPaginas = 5;

// Length of each page in characters, CR and LF counted one each.
constexpr int Longitudes[NumPaginas] = {6474, 11930, 4470, 6754, 7786};
constexpr int LongitudCreditos = 3014;

QString RutaPagina(int i);
// The word that names page i in the window's menu: "Prólogo", "Biografía", "Cronología",
// "Dibujante", "Realidades".
QString NombrePagina(int i);
inline const QString RutaCreditos = QStringLiteral("gallery/creditos.txt");

// The text of page i (0..4) and of the credits; empty when the build has none.
QString Pagina(int i);

// A text as its box shows it: each CR LF one line break, the one that ends the text dropped (a
// box would show it as an empty last line).
QString ParaLaCaja(QString texto);
QString Creditos();

// Every fault of a page or of the credits text, one line each, naming the file.
QStringList RevisarPagina(int i, const QString &texto);
QStringList RevisarCreditos(const QString &texto);
}
