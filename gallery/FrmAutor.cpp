#include "gallery/FrmAutor.h"
#include "shell/ImagenDiferida.h"
#include "assets/Arte.h"
#include "gallery/Contacto.h"
#include "gallery/Documentos.h"
#include "platform/AbrirShell.h"
#include "shell/Cursores.h"
#include "shell/ImagenBoton.h"
#include "shell/Twips.h"
#include "shell/VentanaSeccion.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

FrmAutor::FrmAutor()
{
    VentanaSeccion::Preparar(this, VentanaSeccion::Tipo::Herramienta);
    setWindowTitle(QStringLiteral("Obras de Ortavel - Créditos..."));
    setFixedSize(Twips::tamano(7500, 6600));

    // Made from the bottom of the stack up: the addresses, the arrow, the notebook, the text.
    imgUrl_ = new ImagenBoton(this, QStringLiteral("autor/web"), 6600, 3600);
    imgUrl_->setCursor(Cursores::Mano());
    imgUrl_->setToolTip(Contacto::Web);
    imgUrl_->setAccessibleName(QStringLiteral("Página web del autor"));
    connect(imgUrl_, &ImagenBoton::Click, this, &FrmAutor::ImgUrl_Click);
    imgEmail_ = new ImagenBoton(this, QStringLiteral("autor/correo"), 5760, 3570);
    imgEmail_->setCursor(Cursores::Mano());
    imgEmail_->setToolTip(Contacto::Correo);
    imgEmail_->setAccessibleName(QStringLiteral("Escribir al autor"));
    connect(imgEmail_, &ImagenBoton::Click, this, &FrmAutor::ImgEmail_Click);
    imgTxtOn_ = new ImagenBoton(this, QStringLiteral("autor/flecha_derecha"), 6900, 6300, ImagenBoton::Tipo::Simple);
    imgTxtOn_->Estirar(480, 240);
    imgTxtOn_->setCursor(Cursores::Mano());
    imgTxtOn_->setAccessibleName(QStringLiteral("Mostrar el texto del autor"));
    connect(imgTxtOn_, &ImagenBoton::Click, this, &FrmAutor::ImgTxtOn_Click);

    imgAutor_ = new ImagenDiferida(this, QStringLiteral("autor/notas"));  // shown with the text only
    imgAutor_->setGeometry(Twips::rect(0, 0, 7500, 6600));
    imgAutor_->setAttribute(Qt::WA_TransparentForMouseEvents);

    imgTxtOff_ = new ImagenBoton(this, QStringLiteral("autor/flecha_izquierda"), 6900, 120, ImagenBoton::Tipo::Simple);
    imgTxtOff_->Estirar(480, 240);
    imgTxtOff_->setCursor(Cursores::Mano());
    imgTxtOff_->setAccessibleName(QStringLiteral("Volver a los créditos"));
    connect(imgTxtOff_, &ImagenBoton::Click, this, &FrmAutor::ImgTxtOff_Click);

    txtInfo_ = new QPlainTextEdit(this);
    txtInfo_->resize(Twips::tamano(6685, 3555));
    txtInfo_->setReadOnly(true);
    txtInfo_->setFrameShape(QFrame::NoFrame);
    txtInfo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont letra(QStringLiteral("Comic Sans MS"));
    letra.setPixelSize(15);  // 11.25 points at 96 dots per inch
    letra.setBold(true);
    txtInfo_->setFont(letra);
    QPalette pal = txtInfo_->palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    txtInfo_->setPalette(pal);
    txtInfo_->viewport()->setCursor(Qt::ArrowCursor);
    txtInfo_->setPlainText(Documentos::ParaLaCaja(Documentos::Creditos()));
    txtInfo_->setAccessibleName(QStringLiteral("Texto del autor"));

    Form_Load();
}

QDialog *FrmAutor::Nota() const { return nota_; }
QLineEdit *FrmAutor::DireccionDeLaNota() const { return direccion_; }

void FrmAutor::Form_Load()
{
    // 1.
    txtInfo_->hide();
    imgTxtOff_->hide();
    imgTxtOn_->show();
    imgAutor_->hide();
    // 2 and 3.
    imgAutor_->move(0, 0);
    txtInfo_->move(Twips::punto(620, 2820));
}

void FrmAutor::ImgTxtOn_Click()
{
    imgTxtOn_->hide();
    imgTxtOff_->show();
    txtInfo_->show();
    imgAutor_->show();
}

void FrmAutor::ImgTxtOff_Click()
{
    imgTxtOn_->show();
    imgTxtOff_->hide();
    txtInfo_->hide();
    imgAutor_->hide();
}

void FrmAutor::ImgEmail_Click()
{
    Abrir(QStringLiteral("mailto: ") + Contacto::Correo, Contacto::Correo,
          QStringLiteral("No hay ningún programa de correo que abrir. Puede escribir al autor a esta dirección:"));
}

void FrmAutor::ImgUrl_Click()
{
    Abrir(Contacto::Web, Contacto::Web,
          QStringLiteral("No hay ningún navegador que abrir. La página del autor está en esta dirección:"));
}

void FrmAutor::Abrir(const QString &destino, const QString &direccion, const QString &falta)
{
    if (AbrirShell::Abrir(this, destino))
        return;
    // The desktop has nothing to open it with: the address itself, ready to be copied, in a
    // note that stops nothing.
    if (!nota_) {
        nota_ = new QDialog(this);
        nota_->setObjectName(QStringLiteral("NotaDireccion"));
        nota_->setWindowTitle(QStringLiteral("Obras de Ortavel - Dirección del autor"));
        nota_->setAttribute(Qt::WA_DeleteOnClose);
        nota_->setModal(false);
        auto *capas = new QVBoxLayout(nota_);
        falta_ = new QLabel(nota_);
        falta_->setWordWrap(true);
        capas->addWidget(falta_);
        direccion_ = new QLineEdit(nota_);
        direccion_->setReadOnly(true);
        direccion_->setAccessibleName(QStringLiteral("Dirección"));
        capas->addWidget(direccion_);
        auto *botones = new QDialogButtonBox(QDialogButtonBox::Close, nota_);
        botones->button(QDialogButtonBox::Close)->setText(QStringLiteral("Cerrar"));
        connect(botones, &QDialogButtonBox::rejected, nota_, &QDialog::reject);
        capas->addWidget(botones);
        nota_->setFixedWidth(Twips::aPixeles(5400));
    }
    falta_->setText(falta);
    direccion_->setText(direccion);
    direccion_->selectAll();
    direccion_->setFocus();
    nota_->show();
    nota_->raise();
    nota_->activateWindow();
}

void FrmAutor::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    fondo_.Pintar(p, QPoint(0, 0), e->rect());
}
