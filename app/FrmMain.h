#pragma once
#include <QPointer>
#include "assets/Arte.h"

#include <QWidget>
#include <array>

class BotonGrafico;
class FrmBuscar;
class FrmAutor;
class FrmDocs;
class FrmCelda;
class FrmGlosario;
class FrmLeyendas;
class FrmNF;
class FrmNR;
class FrmRimas;
class QLabel;
struct ModVar;
namespace BusquedaObras {
struct Texto;
}

// The main menu: the only window at start. Its load step prepares the shared state, the
// favourites file and the text tables; its six buttons open the sections, and a title picture
// names the section under the keyboard focus. Closing it ends the program.
class FrmMain : public QWidget {
    Q_OBJECT
public:
    // Section index of each button, which is also the index of its title picture.
    enum Seccion { Rimas = 0, Leyendas = 1, Fotos = 2, Textos = 3, Info = 4, Celda = 5 };
    static constexpr int NumSecciones = 6;

    FrmMain(ModVar &mv, const QString &carpetaPrograma, QWidget *padre = nullptr);
    ~FrmMain() override;

    BotonGrafico *Cmd(int k) const { return cmd_[k]; }
    QLabel *ImgTitulo(int k) const { return imgTitulo_[k]; }
    int TituloActual() const { return tituloActual_; }
    FrmNR *Navegador() const;
    FrmRimas *Visor() const;
    FrmDocs *Documentacion() const;
    FrmAutor *Creditos() const;
    FrmLeyendas *VentanaLeyendas() const;
    FrmCelda *VentanaCelda() const;
    FrmNF *Album() const;
    FrmBuscar *Buscador() const;
    FrmGlosario *VentanaGlosario() const;

    // The search over the whole works (Ctrl+F here and in every text window): opened once,
    // brought back after.
    void AbrirBusqueda();
    // The glossary (Ctrl+G here and in every text window, and the menu's context menu): opened
    // once, brought back after.
    void AbrirGlosario();
    // Opens the section of `texto` at the place a search found, reusing a window already open.
    void IrALugar(const BusquedaObras::Texto &texto, int inicio, int largo);

protected:
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;

private:
    const Arte::Lamina fondo_{QStringLiteral("menu/fondo")};
    void Form_Load(const QString &carpetaPrograma);
    void OcultarTitulos();
    void Cmd_GotFocus(int k);
    void Cmd_MouseMove(int k);
    void Cmd_Click(int k);
    void CmdRimas_Click();
    void CmdTextos_Click();
    void CmdInfo_Click();
    void CmdFotos_Click();
    void AtajoBuscar(QWidget *ventana);
    void AtajoGlosario(QWidget *ventana);

    ModVar &mv_;
    std::array<BotonGrafico *, NumSecciones> cmd_{};
    std::array<QLabel *, NumSecciones> imgTitulo_{};
    qint16 tituloActual_ = 0;
    bool centrada_ = false;
    QPointer<FrmNR> nr_;
    QPointer<FrmRimas> rimas_;
    QPointer<FrmDocs> docs_;
    QPointer<FrmAutor> autor_;
    QPointer<FrmLeyendas> leyendas_;
    QPointer<FrmCelda> celda_;
    QPointer<FrmNF> nf_;
    QPointer<FrmBuscar> buscar_;
    QPointer<FrmGlosario> glosario_;
};
