#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// What the program knows of its two prose works: how many units each legend and letter has,
// how long each unit is, and where its text is kept.
namespace Textos {
constexpr int NumLeyendas = 16;
constexpr int NumCartas = 9;

// Length of every chapter (legends) and page (letters), in characters with CR and LF counted
// one each; the count of entries is the number of units.
const std::vector<int> &LongitudesLeyenda(int leyenda);
const std::vector<int> &LongitudesCarta(int carta);
inline int CapitulosLeyenda(int l) { return int(LongitudesLeyenda(l).size()); }
inline int PaginasCarta(int k) { return int(LongitudesCarta(k).size()); }

// Embedded file names, relative to the source tree.
QString RutaCapitulo(int leyenda, int capitulo);
QString RutaPagina(int carta, int pagina);
inline const QString RutaTitulos = QStringLiteral("corpus/leyendas/titulos.txt");
inline const QString RutaTituloCartas = QStringLiteral("corpus/cartas/titulo.txt");

// The periodical that printed the letters; their closing blocks name it.
inline const QString Periodico = QStringLiteral("El Mensajero de los Martes");

// The sixteen legend titles in list order, and the title of the letters collection.
QStringList TitulosLeyendas();
QString TituloCartas();
}
