#pragma once
#include "assets/Arte.h"

#include <QWidget>
#include <array>

class ImagenBoton;
class LectorVoz;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TamanoTexto;

// The documentation window: five pages about the poet in one notebook, chosen by moving the
// pointer over the five words along its bottom edge; one button copies the page shown. The text
// boxes never keep the focus: an unseen button behind them takes it back.
class FrmDocs : public QWidget {
    Q_OBJECT
public:
    static constexpr int NumPaginas = 5;

    FrmDocs();

    QPlainTextEdit *TxtDocs(int i) const { return txtDocs_[std::size_t(i)]; }
    QLabel *ImgTitulo(int i) const { return imgTitulo_[std::size_t(i)]; }
    QLabel *ImgMenuOn(int i) const { return imgMenuOn_[std::size_t(i)]; }
    QWidget *ImgMenuOff(int i) const { return imgMenuOff_[std::size_t(i)]; }
    ImagenBoton *ImgCopiar() const { return imgCopiar_; }
    QPushButton *CmdFoco() const { return cmdFoco_; }
    int DocActual() const { return docActual_; }
    TamanoTexto *Tamano() const { return tamano_; }

    // Shows page i as its menu word does, with `largo` characters from text offset `inicio`
    // (CR and LF one each) selected and scrolled into view.
    void MostrarPagina(int i, int inicio, int largo);
    // The page whose text is in sight.
    int PaginaMostrada() const;
    // Reads the page in sight aloud sentence by sentence, from the caret when it is in sight,
    // else from the first sentence in sight.
    LectorVoz *Lector() const { return lector_; }

    void ImgMenuOff_MouseMove(int i);
    void ImgMenuOn_MouseMove(int i);
    void ImgCopiar_Click();

protected:
    void paintEvent(QPaintEvent *e) override;
    bool eventFilter(QObject *objeto, QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    const Arte::Lamina fondo_{QStringLiteral("docs/fondo")};
    void Form_Load();
    int DesdeDondeLeer() const;

    std::array<QPlainTextEdit *, NumPaginas> txtDocs_{};
    std::array<QLabel *, NumPaginas> imgTitulo_{};
    std::array<QLabel *, NumPaginas> imgMenuOn_{};
    std::array<QWidget *, NumPaginas> imgMenuOff_{};
    ImagenBoton *imgCopiar_ = nullptr;
    QPushButton *cmdFoco_ = nullptr;
    LectorVoz *lector_ = nullptr;
    qint16 docActual_ = 0;
    TamanoTexto *tamano_ = nullptr;
};
