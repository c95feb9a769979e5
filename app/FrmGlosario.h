#pragma once
#include "app/BusquedaObras.h"

#include <QWidget>

#include <functional>
#include <vector>

class CajaTexto;
class QLabel;
class QListWidget;
struct ModVar;

// The glossary of the works: every entry in the dictionary's order, a box that filters them
// as one types, and for the chosen entry its definition and the places it stands in the works
// («Carta III, página 1», «Rima 23»), each of which opens its text there as a search hit opens.
// It hands a chosen place to whoever opens the sections (the menu), as the search does.
class FrmGlosario : public QWidget {
    Q_OBJECT
public:
    using Destino = std::function<void(const BusquedaObras::Texto &texto, int inicio, int largo)>;

    FrmGlosario(ModVar &mv, Destino abrir);

    CajaTexto *TxtFiltro;
    QListWidget *LstEntradas;  // the entries the filter leaves, each with its entry's index as data
    QLabel *LblDefinicion;
    QListWidget *LstLugares;   // the chosen entry's places

    // A place of an entry: the first of its forms in one text.
    struct Lugar {
        int texto;
        int inicio, largo;
    };
    const std::vector<Lugar> &LugaresDe(int entrada) const { return lugares_[std::size_t(entrada)]; }
    const BusquedaObras::Texto &TextoDe(int i) const { return textos_[std::size_t(i)]; }

    // Shows entry `entrada` chosen, clearing a filter that hides it.
    void MostrarEntrada(int entrada);
    // The entry chosen, or -1.
    int EntradaElegida() const;
    // Opens the text of place `fila` of the chosen entry.
    void AbrirLugar(int fila);
    // Brings the window forward with the filter ready to be typed over.
    void Preparar();

protected:
    void paintEvent(QPaintEvent *) override;
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *objeto, QEvent *e) override;

private:
    void Filtrar();
    void Elegida();

    std::vector<BusquedaObras::Texto> textos_;
    std::vector<std::vector<Lugar>> lugares_;  // by entry
    Destino abrir_;
    bool colocada_ = false;
};
