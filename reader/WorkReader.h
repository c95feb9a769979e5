#pragma once
#include "assets/Arte.h"
#include "reader/ConfiguracionLector.h"
#include "shell/ModVar.h"

#include <QWidget>
#include <vector>

class BotonGrafico;
class CajaLectura;
class CajaTexto;
class ImagenBoton;
class LectorVoz;
class QComboBox;
class QLabel;
class QRadioButton;

// The one reader window: a collection of prose works read one unit at a time, with a work list,
// previous and next unit, a label naming the unit, a title picture (and a corner picture) for the
// work shown, a search across all works, a reading bookmark, copying and help. The legend window
// and the letters window are this design with their own configuration.
class TamanoTexto;

class WorkReader : public QWidget {
    Q_OBJECT
public:
    WorkReader(ModVar &mv, ConfiguracionLector::Config config);

    const ConfiguracionLector::Config &Config() const { return cfg_; }

    // The state of the unit shown: 0-based work, 1-based unit, the work's unit count.
    qint16 ObraActual = 0;
    qint16 UnidadActual = 1;
    qint16 NumUnidades = 0;

    // Selects entry `indice` of the work list; the work choice runs every time, also for the
    // entry already selected. Every part of the window selects a work this way.
    void SeleccionarObra(int indice);
    // Shows unit `unidad` of work `obra` with `largo` characters from `inicio` selected, the way
    // "Ir a marca" goes to its mark; the search state is left alone. False, and nothing moves,
    // for a place that is not a unit of this window.
    bool MostrarLugar(int obra, int unidad, int inicio, int largo);
    // The text of unit u of the work in row `fila`, as the text table holds it.
    QString TextoUnidad(int fila, int u) const;
    // The label text for unit u.
    QString TextoEtiqueta(int u) const;

    // The search across all works, one set per window.
    struct EstadoBusqueda {
        Bandera BusquedaNueva = Verdadero;  // the next press begins a new search
        qint16 ObraInicial = 0, UnidadInicial = 1;  // where the reader was when it began
        qint32 TotalEncontrados = 0;  // hits since it began (wide enough for any count)
        qint16 ObraUltima = 0, UnidadUltima = 1;
        qint32 PosUltima = 0;  // the latest hit, a text offset in its unit
        qint32 PosActual = 0;  // the current hit in the unit shown; 0 on entering a unit
    } Busqueda;

    // Controls, by their role in either window (their object names are each window's own).
    QComboBox *CmbObra;
    CajaLectura *TxtUnidad;
    QLabel *LblUnidad;
    std::vector<QLabel *> ImgTitulo, ImgEsquina, ImgMenu;
    ImagenBoton *ImgAnterior, *ImgSiguiente, *ImgMarcador, *ImgBuscar;
    ImagenBoton *ImgCopiarUnidad = nullptr;  // legends only
    ImagenBoton *ImgCopiarObra;
    QRadioButton *OptIrA, *OptMarcar;
    BotonGrafico *CmdAyuda;
    CajaTexto *TxtBuscar;
    QWidget *PicFinBus;
    BotonGrafico *CmdActual, *CmdInicial;
    QLabel *LblTotalBus;
    // Reads the unit shown aloud from the caret, sentence by sentence, and on to the end of the work.
    LectorVoz *Lector = nullptr;

    // Handlers, named by control and event.
    void CmbObra_Click();
    void ImgSiguiente_Click();
    void ImgAnterior_Click();
    void TxtUnidad_GotFocus();
    void ImgCopiarUnidad_Click();
    void ImgCopiarObra_Click();
    void CmdAyuda_Click();
    void ImgBuscar_Click();
    void TxtBuscar_Change();
    void TxtBuscar_GotFocus();
    void CmdActual_Click();
    void CmdInicial_Click();
    void ImgMarcador_Click();
    void OptMarcar_Click();
    void OptIrA_Click();

    // What the voice says before a unit read from its top: the work on its first unit, and the unit.
    QString EncabezadoVoz() const;

    // The bookmark file of this window.
    QString RutaMarca() const;

    static const QString TipCrearMarca;
    static const QString TipIrAMarca;
    static const QString TextoInicialBuscar;
    static const QString TextoEscriba;

protected:
    void paintEvent(QPaintEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

public:
    TamanoTexto *Tamano() const { return tamano_; }

private:
    TamanoTexto *tamano_ = nullptr;
    void Form_Load();
    void ConstruirControles();
    void Apilar();
    void MostrarUnidad();
    void PonerEtiqueta();
    void MostrarPiezas(bool visibles);
    void SeleccionarAcierto(int pos);
    void AvanzarHasta(int unidad);
    void FinBusqueda();
    void Pedir();
    void CrearMarca();
    void IrAMarca();
    void Avisar(const QString &texto);
    void Callar();

    ModVar &mv_;
    ConfiguracionLector::Config cfg_;
    const Arte::Lamina fondo_;
    bool centrada_ = false;
    bool seleccionarAlSoltar_ = false;
};
