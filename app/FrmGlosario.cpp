#include "app/FrmGlosario.h"
#include "app/Hoja.h"
#include "corpus/Glosario.h"
#include "shell/CajaTexto.h"
#include "shell/Twips.h"
#include "shell/VentanaSeccion.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QShortcut>

namespace {
using Hoja::Fuente;

// As the search compares: upper case, accents off.
QString comparable(const QString &t) { return BusquedaObras::Preparar(t, true); }

QListWidget *lista(QWidget *padre, const QString &nombre, const QRect &r)
{
    auto *l = new QListWidget(padre);
    l->setObjectName(nombre);
    l->setGeometry(r);
    l->setFrameShape(QFrame::Box);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette hoja = l->palette();
    hoja.setColor(QPalette::Base, Hoja::Blanca);
    hoja.setColor(QPalette::WindowText, Hoja::Marco);
    l->setPalette(hoja);
    return l;
}
}

FrmGlosario::FrmGlosario(ModVar &mv, Destino abrir) : textos_(BusquedaObras::TextosDeLaObra(mv)), abrir_(std::move(abrir))
{
    VentanaSeccion::Preparar(this, VentanaSeccion::Tipo::Herramienta);
    setWindowTitle(QStringLiteral("Obras de Ortavel - «GLOSARIO»"));
    setFixedSize(Twips::tamano(6900, 7800));

    // Every place of every entry, found once: the first of its forms in each text.
    const std::vector<Glosario::Entrada> &entradas = Glosario::Entradas();
    lugares_.resize(entradas.size());
    for (int t = 0; t < int(textos_.size()); ++t) {
        std::vector<bool> visto(entradas.size(), false);
        for (const Glosario::Hallazgo &h : Glosario::Buscar(textos_[std::size_t(t)].texto)) {
            if (visto[std::size_t(h.entrada)])
                continue;
            visto[std::size_t(h.entrada)] = true;
            lugares_[std::size_t(h.entrada)].push_back({t, h.inicio, h.largo});
        }
    }

    TxtFiltro = new CajaTexto(this);
    TxtFiltro->setObjectName(QStringLiteral("TxtFiltro"));
    TxtFiltro->setGeometry(Twips::rect(240, 735, 6420, 330));
    TxtFiltro->setFont(Fuente("MS Sans Serif", 13, true));
    TxtFiltro->setPlaceholderText(QStringLiteral("Palabra que buscar en el glosario"));
    TxtFiltro->setClearButtonEnabled(true);
    TxtFiltro->setAccessibleName(QStringLiteral("Filtro del glosario"));
    TxtFiltro->installEventFilter(this);
    QPalette blanca = TxtFiltro->palette();
    blanca.setColor(QPalette::Base, Qt::white);
    TxtFiltro->setPalette(blanca);
    connect(TxtFiltro, &QLineEdit::textChanged, this, &FrmGlosario::Filtrar);

    LstEntradas = lista(this, QStringLiteral("LstEntradas"), Twips::rect(240, 1200, 2340, 6360));
    LstEntradas->setFont(Fuente("Comic Sans MS", 13, false));
    LstEntradas->setAccessibleName(QStringLiteral("Entradas del glosario"));
    for (int e = 0; e < int(entradas.size()); ++e) {
        auto *item = new QListWidgetItem(entradas[std::size_t(e)].lema, LstEntradas);
        item->setData(Qt::UserRole, e);
    }
    connect(LstEntradas, &QListWidget::currentRowChanged, this, &FrmGlosario::Elegida);

    LblDefinicion = new QLabel(this);
    LblDefinicion->setObjectName(QStringLiteral("LblDefinicion"));
    LblDefinicion->setGeometry(Twips::rect(2730, 1200, 3930, 2700));
    LblDefinicion->setWordWrap(true);
    LblDefinicion->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LblDefinicion->setTextFormat(Qt::RichText);
    LblDefinicion->setFont(Fuente("Comic Sans MS", 13, false));
    LblDefinicion->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPalette tinta = LblDefinicion->palette();
    tinta.setColor(QPalette::WindowText, Qt::black);
    LblDefinicion->setPalette(tinta);

    auto *dondeEsta = new QLabel(QStringLiteral("Dónde está en las obras:"), this);
    dondeEsta->setGeometry(Twips::rect(2730, 3960, 3930, 300));
    dondeEsta->setFont(Fuente("MS Sans Serif", 11, true));
    QPalette marron = dondeEsta->palette();
    marron.setColor(QPalette::WindowText, Hoja::Tinta);
    dondeEsta->setPalette(marron);

    LstLugares = lista(this, QStringLiteral("LstLugares"), Twips::rect(2730, 4290, 3930, 3270));
    LstLugares->setFont(Fuente("MS Sans Serif", 11, true));
    LstLugares->setCursor(Qt::PointingHandCursor);
    LstLugares->setAccessibleName(QStringLiteral("Lugares de las obras donde está la palabra"));
    LstLugares->setAccessibleDescription(QStringLiteral("Intro o un clic abre el lugar elegido"));
    QPalette azul = LstLugares->palette();
    azul.setColor(QPalette::Text, Hoja::Lugar);
    LstLugares->setPalette(azul);
    LstLugares->installEventFilter(this);
    connect(LstLugares, &QListWidget::itemClicked, this, [this](QListWidgetItem *i) { AbrirLugar(LstLugares->row(i)); });

    // Escape puts the glossary away, as it does the search.
    auto *fuera = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    fuera->setContext(Qt::WindowShortcut);
    connect(fuera, &QShortcut::activated, this, &QWidget::close);

    setTabOrder(TxtFiltro, LstEntradas);
    setTabOrder(LstEntradas, LstLugares);
    TxtFiltro->setFocus();
    LstEntradas->setCurrentRow(0);
}

void FrmGlosario::Filtrar()
{
    const QString f = comparable(TxtFiltro->text());
    const std::vector<Glosario::Entrada> &entradas = Glosario::Entradas();
    int primera = -1;
    for (int r = 0; r < LstEntradas->count(); ++r) {
        QListWidgetItem *item = LstEntradas->item(r);
        const Glosario::Entrada &e = entradas[std::size_t(item->data(Qt::UserRole).toInt())];
        bool vale = f.isEmpty() || comparable(e.lema).contains(f);
        for (const QString &forma : e.formas)
            vale = vale || comparable(forma).contains(f);
        item->setHidden(!vale);
        if (vale && primera < 0)
            primera = r;
    }
    // The chosen entry stays while the filter leaves it; else the first one left.
    QListWidgetItem *actual = LstEntradas->currentItem();
    if (!actual || actual->isHidden()) {
        if (primera >= 0)
            LstEntradas->setCurrentRow(primera);
        else {
            LstEntradas->setCurrentRow(-1);
            Elegida();
        }
    }
}

int FrmGlosario::EntradaElegida() const
{
    const QListWidgetItem *i = LstEntradas->currentItem();
    return i && !i->isHidden() ? i->data(Qt::UserRole).toInt() : -1;
}

void FrmGlosario::Elegida()
{
    LstLugares->clear();
    const int e = EntradaElegida();
    if (e < 0) {
        LblDefinicion->setText(QStringLiteral("Ninguna entrada del glosario tiene «%1».").arg(TxtFiltro->text().toHtmlEscaped()));
        LblDefinicion->setAccessibleName(LblDefinicion->text());
        return;
    }
    const Glosario::Entrada &en = Glosario::Entradas()[std::size_t(e)];
    QStringList otras;
    for (const QString &f : en.formas)
        if (f != en.lema)
            otras << f;
    LblDefinicion->setText(QStringLiteral("<p><b>%1</b>%2</p><p>%3</p>")
                               .arg(en.lema.toHtmlEscaped(),
                                    otras.isEmpty() ? QString() : QStringLiteral(" <i>(%1)</i>").arg(otras.join(QStringLiteral(", ")).toHtmlEscaped()),
                                    en.definicion.toHtmlEscaped()));
    LblDefinicion->setAccessibleName(en.lema);
    LblDefinicion->setAccessibleDescription(en.definicion);
    for (const Lugar &l : lugares_[std::size_t(e)])
        LstLugares->addItem(textos_[std::size_t(l.texto)].lugar);
}

void FrmGlosario::MostrarEntrada(int entrada)
{
    for (int r = 0; r < LstEntradas->count(); ++r)
        if (LstEntradas->item(r)->data(Qt::UserRole).toInt() == entrada) {
            if (LstEntradas->item(r)->isHidden())
                TxtFiltro->clear();
            LstEntradas->setCurrentRow(r);
            LstEntradas->scrollToItem(LstEntradas->item(r));
            return;
        }
}

void FrmGlosario::AbrirLugar(int fila)
{
    const int e = EntradaElegida();
    if (e < 0 || fila < 0 || fila >= int(lugares_[std::size_t(e)].size()) || !abrir_)
        return;
    LstLugares->setCurrentRow(fila);
    const Lugar l = lugares_[std::size_t(e)][std::size_t(fila)];
    abrir_(textos_[std::size_t(l.texto)], l.inicio, l.largo);
}

void FrmGlosario::Preparar()
{
    VentanaSeccion::Traer(this);
    TxtFiltro->setFocus();
    TxtFiltro->selectAll();
}

bool FrmGlosario::eventFilter(QObject *objeto, QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(e)->key();
        const bool intro = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
        // From the filter, the arrows choose among the entries it leaves, and Enter goes to
        // their places.
        if (objeto == TxtFiltro && (tecla == Qt::Key_Down || tecla == Qt::Key_Up)) {
            int r = LstEntradas->currentRow();
            do
                r += tecla == Qt::Key_Down ? 1 : -1;
            while (r >= 0 && r < LstEntradas->count() && LstEntradas->item(r)->isHidden());
            if (r >= 0 && r < LstEntradas->count())
                LstEntradas->setCurrentRow(r);
            return true;
        }
        if (objeto == TxtFiltro && intro) {
            if (LstLugares->count()) {
                LstLugares->setFocus();
                LstLugares->setCurrentRow(0);
            }
            return true;
        }
        if (objeto == LstLugares && intro) {
            AbrirLugar(LstLugares->currentRow());
            return true;
        }
    }
    return QWidget::eventFilter(objeto, e);
}

void FrmGlosario::paintEvent(QPaintEvent *)
{
    Hoja::Pintar(this, QStringLiteral("Glosario de las obras"));
}

void FrmGlosario::showEvent(QShowEvent *e)
{
    // At the left of the screen, the search's place mirrored, beside the reading windows in the
    // middle: the entry stays in sight while its place is read.
    if (!colocada_) {
        colocada_ = true;
        Hoja::Colocar(this, false);
    }
    QWidget::showEvent(e);
}
