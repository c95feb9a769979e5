#pragma once
#include "app/BusquedaObras.h"

#include <QWidget>

#include <functional>
#include <memory>

class CajaTexto;
class QCheckBox;
class QLabel;
class QListView;
class QTimer;
struct ModVar;

// The search over the whole works: a box, two options and the list of every place the text
// stands, grouped by section with a count for each, that fills as one types. Choosing a place
// hands it to whoever opens the sections (the menu); this window knows none of them.
class FrmBuscar : public QWidget {
    Q_OBJECT
public:
    using Destino = std::function<void(const BusquedaObras::Texto &texto, int inicio, int largo)>;

    // `glosario` opens the glossary at an entry, for the entries that match listed after the places.
    FrmBuscar(ModVar &mv, Destino abrir, std::function<void(int entrada)> glosario = {});
    ~FrmBuscar() override;

    CajaTexto *TxtBuscar;
    QCheckBox *ChkPalabras, *ChkAcentos;
    QLabel *LblEstado;
    QListView *LstResultados;
    QTimer *TmrBuscar;  // the pause after the last key before the list is filled

    // The list as it stands, for whoever needs to read it: the hit of row `fila`, or null for
    // a section's heading or a glossary entry; the glossary entry of a row, or -1.
    const BusquedaObras::Acierto *AciertoDeFila(int fila) const;
    int EntradaDeFila(int fila) const;
    const BusquedaObras::Obras &Corpus() const { return *obras_; }

    // Fills the list for the box's text now, without waiting for the pause.
    void Buscar();
    // Opens the section at the place of row `fila`.
    void Elegir(int fila);

    // Brings the window forward with the box's text selected, ready to be typed over.
    void Preparar();

    static constexpr int PausaMs = 250;

protected:
    void paintEvent(QPaintEvent *) override;
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *objeto, QEvent *e) override;

private:
    class Modelo;
    class Pintor;

    std::unique_ptr<BusquedaObras::Obras> obras_;
    Modelo *modelo_;
    Destino abrir_;
    std::function<void(int)> glosario_;
    bool centrada_ = false;
};
