#include "app/FrmBuscar.h"
#include "app/Hoja.h"
#include "assets/Arte.h"
#include "corpus/Glosario.h"
#include "shell/CajaTexto.h"
#include "shell/ModVar.h"
#include "shell/Twips.h"
#include "shell/VentanaSeccion.h"

#include <QAbstractListModel>
#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolButton>

using namespace BusquedaObras;

namespace {
const QColor ColorPapel = Hoja::Papel;
const QColor ColorHoja = Hoja::Blanca;
const QColor ColorTinta = Hoja::Tinta;
const QColor ColorMarco = Hoja::Marco;
const QColor ColorLugar = Hoja::Lugar;
const QColor ColorBanda(236, 205, 168);
const QColor ColorElegida(250, 222, 180);
const QColor ColorAcierto(255, 226, 110);

QFont fuente(const char *familia, int pixeles, bool negrita) { return Hoja::Fuente(familia, pixeles, negrita); }

enum Rol { EsCabecera = Qt::UserRole + 1, Lugar, Antes, Hallado, Despues };

// Words given up at the left of a text, or at its right, until it fits; "…" where they went.
QString recortarIzquierda(QString t, const QFontMetrics &m, int ancho)
{
    if (m.horizontalAdvance(t) <= ancho)
        return t;
    const QString puntos = QStringLiteral("… ");
    if (t.startsWith(puntos))
        t.remove(0, puntos.size());
    while (!t.trimmed().isEmpty() && m.horizontalAdvance(puntos + t) > ancho) {
        const qsizetype i = t.indexOf(QLatin1Char(' '));
        t = i < 0 ? QString() : t.mid(i + 1);
    }
    return t.trimmed().isEmpty() ? QStringLiteral("…") : puntos + t;
}

QString recortarDerecha(QString t, const QFontMetrics &m, int ancho)
{
    if (m.horizontalAdvance(t) <= ancho)
        return t;
    const QString puntos = QStringLiteral(" …");
    if (t.endsWith(puntos))
        t.chop(puntos.size());
    while (!t.trimmed().isEmpty() && m.horizontalAdvance(t + puntos) > ancho) {
        const qsizetype i = t.lastIndexOf(QLatin1Char(' '));
        t = i < 0 ? QString() : t.left(i);
    }
    return t.trimmed().isEmpty() ? QStringLiteral("…") : t + puntos;
}

constexpr int AltoCabecera = 22;
constexpr int AltoFila = 38;
}

// The rows: for each section with hits, its heading with the count, then its hits in the order
// of the works. The words around a hit are made only when its row is drawn, so that a common
// word's thousands of rows cost nothing until they are scrolled to.
class FrmBuscar::Modelo : public QAbstractListModel {
public:
    explicit Modelo(QObject *padre) : QAbstractListModel(padre) {}

    void Poner(const BusquedaObras::Obras *obras, Resultado r, std::vector<int> entradas = {})
    {
        beginResetModel();
        textos_ = obras;
        resultado_ = std::move(r);
        filas_.clear();
        filas_.reserve(resultado_.aciertos.size() + NumSecciones);
        int i = 0;
        for (int s = 0; s < NumSecciones; ++s) {
            if (resultado_.cuentas[std::size_t(s)] == 0)
                continue;
            filas_.push_back({s, -1});
            for (int k = 0; k < resultado_.cuentas[std::size_t(s)]; ++k)
                filas_.push_back({s, i++});
        }
        entradas_ = std::move(entradas);
        if (!entradas_.empty()) {
            filas_.push_back({NumSecciones, -1});
            for (int e : entradas_)
                filas_.push_back({NumSecciones, -1, e});
        }
        endResetModel();
    }

    const Resultado &resultado() const { return resultado_; }

    const Acierto *acierto(int fila) const
    {
        if (fila < 0 || fila >= int(filas_.size()) || filas_[std::size_t(fila)].acierto < 0)
            return nullptr;
        return &resultado_.aciertos[std::size_t(filas_[std::size_t(fila)].acierto)];
    }

    int entrada(int fila) const
    {
        return fila < 0 || fila >= int(filas_.size()) ? -1 : filas_[std::size_t(fila)].entrada;
    }

    int rowCount(const QModelIndex &padre) const override
    {
        return padre.isValid() ? 0 : int(filas_.size());
    }

    Qt::ItemFlags flags(const QModelIndex &i) const override
    {
        // A heading is not a place to go to.
        return acierto(i.row()) || entrada(i.row()) >= 0 ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::ItemIsEnabled;
    }

    QVariant data(const QModelIndex &i, int rol) const override
    {
        if (!i.isValid() || i.row() >= int(filas_.size()))
            return {};
        const Fila &f = filas_[std::size_t(i.row())];
        if (rol == EsCabecera)
            return f.acierto < 0 && f.entrada < 0;
        if (f.entrada >= 0) {
            // An entry of the glossary: its headword as the hit, its definition after it.
            const Glosario::Entrada &e = Glosario::Entradas()[std::size_t(f.entrada)];
            switch (rol) {
            case Lugar: return QStringLiteral("Glosario");
            case Antes: return QString();
            case Hallado: return e.lema;
            case Despues: return QStringLiteral(": ") + e.definicion;
            case Qt::ToolTipRole: return e.definicion;
            case Qt::DisplayRole: return QStringLiteral("Glosario: %1: %2").arg(e.lema, e.definicion);
            default: return {};
            }
        }
        if (f.acierto < 0) {
            if (rol == Qt::DisplayRole)
                return f.seccion == NumSecciones
                    ? QStringLiteral("Glosario (%1)").arg(entradas_.size())
                    : QStringLiteral("%1 (%2)").arg(NombreSeccion(Seccion(f.seccion)))
                          .arg(resultado_.cuentas[std::size_t(f.seccion)]);
            return {};
        }
        const Acierto &a = resultado_.aciertos[std::size_t(f.acierto)];
        if (rol == Lugar)
            return textos_->TextoDe(a.texto).lugar;
        if (rol == Qt::DisplayRole || rol == Antes || rol == Hallado || rol == Despues ||
            rol == Qt::ToolTipRole) {
            const Contexto c = textos_->ContextoDe(a);
            switch (rol) {
            case Antes: return c.antes;
            case Hallado: return c.hallado;
            case Despues: return c.despues;
            case Qt::ToolTipRole: return c.antes + c.hallado + c.despues;
            default: return textos_->LineaDe(a);
            }
        }
        return {};
    }

private:
    struct Fila {
        int seccion;      // NumSecciones for the glossary
        int acierto;      // index into the hits; -1 for the section's heading
        int entrada = -1; // a glossary entry
    };
    std::vector<int> entradas_;
    const BusquedaObras::Obras *textos_ = nullptr;
    Resultado resultado_;
    std::vector<Fila> filas_;
};

// Draws a heading as a band with the section and its count, and a hit as its place over the
// words around it, the hit itself in bold on a marker colour.
class FrmBuscar::Pintor : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        return {o.rect.width(), i.data(EsCabecera).toBool() ? AltoCabecera : AltoFila};
    }

    void paint(QPainter *p, const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        p->save();
        const QRect r = o.rect;
        if (i.data(EsCabecera).toBool()) {
            p->fillRect(r.adjusted(0, 2, 0, 0), ColorBanda);
            p->setPen(ColorTinta);
            p->setFont(fuente("Comic Sans MS", 14, true));
            p->drawText(r.adjusted(8, 2, -8, 0), Qt::AlignLeft | Qt::AlignVCenter, i.data().toString());
            p->restore();
            return;
        }
        if (o.state & QStyle::State_Selected)
            p->fillRect(r, ColorElegida);
        p->setPen(QPen(ColorPapel, 1));
        p->drawLine(r.bottomLeft(), r.bottomRight());

        const QRect linea1(r.left() + 10, r.top() + 2, r.width() - 20, 15);
        p->setFont(fuente("MS Sans Serif", 11, true));
        p->setPen(ColorLugar);
        p->drawText(linea1, Qt::AlignLeft | Qt::AlignVCenter, i.data(Lugar).toString());

        // The hit stays whole in sight where it can; the words before it give way first on the
        // left, those after it on the right.
        const QFont normal = fuente("Comic Sans MS", 13, false);
        const QFont negrita = fuente("Comic Sans MS", 13, true);
        const QFontMetrics mn(normal), mb(negrita);
        const int ancho = r.width() - 20;
        QString hallado = mb.elidedText(i.data(Hallado).toString(), Qt::ElideMiddle, ancho * 2 / 3);
        const int anchoHallado = mb.horizontalAdvance(hallado);
        QString antes = i.data(Antes).toString();
        QString despues = i.data(Despues).toString();
        const int resto = ancho - anchoHallado;
        const int paraAntes = std::min(mn.horizontalAdvance(antes), std::max(resto / 2, resto - mn.horizontalAdvance(despues)));
        antes = recortarIzquierda(antes, mn, paraAntes);
        despues = recortarDerecha(despues, mn, resto - mn.horizontalAdvance(antes));

        const int y = r.top() + 18;
        const int alto = 18;
        int x = r.left() + 10;
        p->setPen(Qt::black);
        p->setFont(normal);
        p->drawText(QRect(x, y, ancho, alto), Qt::AlignLeft | Qt::AlignVCenter, antes);
        x += mn.horizontalAdvance(antes);
        p->fillRect(QRect(x - 1, y + 1, anchoHallado + 2, alto - 2), ColorAcierto);
        p->setFont(negrita);
        p->drawText(QRect(x, y, anchoHallado + 1, alto), Qt::AlignLeft | Qt::AlignVCenter, hallado);
        x += anchoHallado;
        p->setFont(normal);
        p->drawText(QRect(x, y, r.right() - 10 - x, alto), Qt::AlignLeft | Qt::AlignVCenter, despues);
        p->restore();
    }
};

FrmBuscar::FrmBuscar(ModVar &mv, Destino abrir, std::function<void(int)> glosario)
    : obras_(std::make_unique<BusquedaObras::Obras>(TextosDeLaObra(mv))), abrir_(std::move(abrir)),
      glosario_(std::move(glosario))
{
    VentanaSeccion::Preparar(this, VentanaSeccion::Tipo::Herramienta);
    setWindowTitle(QStringLiteral("Obras de Ortavel - «BUSCAR»"));
    setWindowIcon(QIcon(Arte::Imagen(QStringLiteral("rimas/buscar"))));
    setFixedSize(Twips::tamano(6900, 7800));

    auto *icono = new QLabel(this);
    icono->setPixmap(Arte::Imagen(QStringLiteral("rimas/buscar")));
    icono->setGeometry(Twips::rect(240, 660, 480, 480));
    icono->setAttribute(Qt::WA_TransparentForMouseEvents);

    TxtBuscar = new CajaTexto(this);
    TxtBuscar->setObjectName(QStringLiteral("TxtBuscar"));
    TxtBuscar->setGeometry(Twips::rect(840, 735, 5820, 330));
    TxtBuscar->setFont(fuente("MS Sans Serif", 13, true));
    TxtBuscar->setPlaceholderText(QStringLiteral("Palabra o frase que buscar en las obras"));
    TxtBuscar->setClearButtonEnabled(true);
    QPalette blanca = TxtBuscar->palette();
    blanca.setColor(QPalette::Base, Qt::white);
    TxtBuscar->setPalette(blanca);
    TxtBuscar->installEventFilter(this);
    TxtBuscar->setAccessibleName(QStringLiteral("Texto que buscar en las obras"));
    // The box's own clear button speaks too.
    for (QToolButton *b : TxtBuscar->findChildren<QToolButton *>())
        b->setAccessibleName(QStringLiteral("Borrar el texto"));

    auto opcion = [this](const QString &nombre, const QString &texto, const QRect &r) {
        auto *c = new QCheckBox(texto, this);
        c->setObjectName(nombre);
        c->setGeometry(r);
        c->setFont(fuente("MS Sans Serif", 11, true));
        QPalette pal = c->palette();
        pal.setColor(QPalette::WindowText, ColorTinta);
        c->setPalette(pal);
        c->setCursor(Qt::PointingHandCursor);
        connect(c, &QCheckBox::toggled, this, &FrmBuscar::Buscar);
        return c;
    };
    ChkPalabras = opcion(QStringLiteral("ChkPalabras"), QStringLiteral("Solo palabras enteras"),
                         Twips::rect(840, 1155, 2700, 300));
    ChkAcentos = opcion(QStringLiteral("ChkAcentos"), QStringLiteral("Sin distinguir acentos"),
                        Twips::rect(3720, 1155, 2940, 300));

    LblEstado = new QLabel(this);
    LblEstado->setObjectName(QStringLiteral("LblEstado"));
    LblEstado->setGeometry(Twips::rect(300, 1530, 6300, 420));
    LblEstado->setWordWrap(true);
    LblEstado->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    LblEstado->setFont(fuente("MS Sans Serif", 11, false));
    QPalette tinta = LblEstado->palette();
    tinta.setColor(QPalette::WindowText, ColorTinta);
    LblEstado->setPalette(tinta);

    modelo_ = new Modelo(this);
    LstResultados = new QListView(this);
    LstResultados->setObjectName(QStringLiteral("LstResultados"));
    LstResultados->setGeometry(Twips::rect(240, 2010, 6420, 5550));
    LstResultados->setModel(modelo_);
    LstResultados->setItemDelegate(new Pintor(LstResultados));
    LstResultados->setSelectionMode(QAbstractItemView::SingleSelection);
    LstResultados->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LstResultados->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    LstResultados->setLayoutMode(QListView::Batched);
    LstResultados->setFrameShape(QFrame::Box);
    LstResultados->setCursor(Qt::PointingHandCursor);
    QPalette hoja = LstResultados->palette();
    hoja.setColor(QPalette::Base, ColorHoja);
    hoja.setColor(QPalette::WindowText, ColorMarco);
    LstResultados->setPalette(hoja);
    LstResultados->installEventFilter(this);
    LstResultados->setAccessibleName(QStringLiteral("Lugares donde está el texto"));
    LstResultados->setAccessibleDescription(QStringLiteral("Intro o un clic abre el lugar elegido"));
    connect(LstResultados, &QListView::clicked, this, [this](const QModelIndex &i) { Elegir(i.row()); });

    TmrBuscar = new QTimer(this);
    TmrBuscar->setSingleShot(true);
    TmrBuscar->setInterval(PausaMs);
    connect(TmrBuscar, &QTimer::timeout, this, &FrmBuscar::Buscar);
    connect(TxtBuscar, &QLineEdit::textChanged, TmrBuscar, qOverload<>(&QTimer::start));

    // Here too the key goes back to the box, ready for another word.
    auto *atajo = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this);
    atajo->setContext(Qt::WindowShortcut);
    connect(atajo, &QShortcut::activated, this, &FrmBuscar::Preparar);
    // Escape puts the search away, as it does any search window of the desktop.
    auto *fuera = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    fuera->setContext(Qt::WindowShortcut);
    connect(fuera, &QShortcut::activated, this, &QWidget::close);

    setTabOrder(TxtBuscar, ChkPalabras);
    setTabOrder(ChkPalabras, ChkAcentos);
    setTabOrder(ChkAcentos, LstResultados);
    TxtBuscar->setFocus();
    Buscar();
}

FrmBuscar::~FrmBuscar() = default;

const Acierto *FrmBuscar::AciertoDeFila(int fila) const
{
    return modelo_->acierto(fila);
}

int FrmBuscar::EntradaDeFila(int fila) const
{
    return modelo_->entrada(fila);
}

void FrmBuscar::Buscar()
{
    TmrBuscar->stop();
    Opciones o;
    o.palabrasEnteras = ChkPalabras->isChecked();
    o.sinAcentos = ChkAcentos->isChecked();
    const QString texto = TxtBuscar->text();
    Resultado r = obras_->Buscar(texto, o);
    if (texto.trimmed().isEmpty()) {
        LblEstado->setText(QStringLiteral("Escriba una palabra: aquí aparecerán todos los lugares de las rimas, "
                                          "las leyendas, las cartas y la documentación en que está."));
    } else if (!r.aviso.isEmpty()) {
        LblEstado->setText(r.aviso);
    } else {
        const int total = int(r.aciertos.size());
        QStringList partes;
        for (int s = 0; s < NumSecciones; ++s)
            partes << QStringLiteral("%1 %2").arg(NombreSeccion(Seccion(s))).arg(r.cuentas[std::size_t(s)]);
        LblEstado->setText(QStringLiteral("%1 %2: %3.")
                               .arg(total)
                               .arg(total == 1 ? QStringLiteral("lugar") : QStringLiteral("lugares"))
                               .arg(partes.join(QStringLiteral(", "))));
    }
    // The glossary's entries whose headword or a form begins with the text, after the places.
    std::vector<int> entradas;
    const QString buscado = BusquedaObras::Preparar(texto, true);
    if (glosario_ && buscado.size() >= 2) {
        const std::vector<Glosario::Entrada> &todas = Glosario::Entradas();
        for (int e = 0; e < int(todas.size()); ++e) {
            bool vale = BusquedaObras::Preparar(todas[std::size_t(e)].lema, true).startsWith(buscado);
            for (const QString &f : todas[std::size_t(e)].formas)
                vale = vale || BusquedaObras::Preparar(f, true).startsWith(buscado);
            if (vale)
                entradas.push_back(e);
        }
    }
    modelo_->Poner(obras_.get(), std::move(r), std::move(entradas));
    LstResultados->scrollToTop();
}

void FrmBuscar::Elegir(int fila)
{
    if (const int e = EntradaDeFila(fila); e >= 0 && glosario_) {
        LstResultados->setCurrentIndex(modelo_->index(fila));
        glosario_(e);
        return;
    }
    const Acierto *a = AciertoDeFila(fila);
    if (!a || !abrir_)
        return;
    LstResultados->setCurrentIndex(modelo_->index(fila));
    // A copy: opening a section may bring this window's list up to date meanwhile.
    const Acierto elegido = *a;
    abrir_(obras_->TextoDe(elegido.texto), elegido.inicio, elegido.largo);
}

void FrmBuscar::Preparar()
{
    VentanaSeccion::Traer(this);
    TxtBuscar->setFocus();
    TxtBuscar->selectAll();
}

bool FrmBuscar::eventFilter(QObject *objeto, QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(e)->key();
        const bool intro = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
        if (objeto == TxtBuscar && (intro || tecla == Qt::Key_Down)) {
            // No waiting for the pause; the arrow goes on into the list, at its first place.
            if (TmrBuscar->isActive() || intro)
                Buscar();
            if (tecla == Qt::Key_Down) {
                for (int f = 0; f < modelo_->rowCount(QModelIndex()); ++f)
                    if (AciertoDeFila(f)) {
                        LstResultados->setCurrentIndex(modelo_->index(f));
                        LstResultados->setFocus();
                        break;
                    }
            }
            return true;
        }
        if (objeto == LstResultados && intro) {
            Elegir(LstResultados->currentIndex().row());
            return true;
        }
        // Up from the first place goes back to the box.
        if (objeto == LstResultados && tecla == Qt::Key_Up) {
            int fila = LstResultados->currentIndex().row() - 1;
            while (fila >= 0 && !AciertoDeFila(fila))
                --fila;
            if (fila < 0) {
                TxtBuscar->setFocus();
                return true;
            }
        }
    }
    return QWidget::eventFilter(objeto, e);
}

void FrmBuscar::paintEvent(QPaintEvent *)
{
    Hoja::Pintar(this, QStringLiteral("Buscar en las obras"));
}

void FrmBuscar::showEvent(QShowEvent *e)
{
    // At the right of the screen, beside the menu and the reading windows, which stand in the
    // middle: the list stays in sight while a chosen place is read.
    if (!centrada_) {
        centrada_ = true;
        Hoja::Colocar(this, true);
    }
    QWidget::showEvent(e);
}
