#pragma once
#include <QPointer>
#include "assets/Arte.h"

#include <QWidget>

class ImagenBoton;
class QDialog;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The credits: the program's title page, with the maker's addresses; an arrow turns it into a
// notebook page with the maker's longer note, and back.
class FrmAutor : public QWidget {
    Q_OBJECT
public:
    FrmAutor();

    QPlainTextEdit *TxtInfo() const { return txtInfo_; }
    ImagenBoton *ImgTxtOff() const { return imgTxtOff_; }
    QLabel *ImgAutor() const { return imgAutor_; }
    ImagenBoton *ImgTxtOn() const { return imgTxtOn_; }
    ImagenBoton *ImgEmail() const { return imgEmail_; }
    ImagenBoton *ImgUrl() const { return imgUrl_; }
    // The note that gives an address the desktop could not open; null when none is shown.
    QDialog *Nota() const;
    QLineEdit *DireccionDeLaNota() const;

    void ImgTxtOn_Click();
    void ImgTxtOff_Click();
    void ImgEmail_Click();
    void ImgUrl_Click();

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    const Arte::Lamina fondo_{QStringLiteral("autor/fondo")};
    void Form_Load();
    void Abrir(const QString &destino, const QString &direccion, const QString &falta);

    QPlainTextEdit *txtInfo_ = nullptr;
    ImagenBoton *imgTxtOff_ = nullptr;
    QLabel *imgAutor_ = nullptr;
    ImagenBoton *imgTxtOn_ = nullptr;
    ImagenBoton *imgEmail_ = nullptr;
    ImagenBoton *imgUrl_ = nullptr;
    QPointer<QDialog> nota_;
    QPointer<QLineEdit> direccion_;
    QPointer<QLabel> falta_;
};
