#pragma once
// A reader window as the menu leaves it: the shared state prepared, the text tables filled.
#include "reader/CajaLectura.h"
#include "reader/FrmCelda.h"
#include "reader/FrmLeyendas.h"
#include "corpus/ModCelda.h"
#include "corpus/ModLeyendas.h"
#include "corpus/ModLeyendas2.h"
#include "shell/Arranque.h"
#include "shell/ModVar.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

struct Estado {
    QTemporaryDir dir;
    ModVar mv;
    Estado()
    {
        Arranque::LlenarRomanos(mv);
        mv.RutaApp = dir.path() + QLatin1Char('/');
        ModLeyendas::CargarLeyendas(mv);
        ModLeyendas2::CargarLeyendas2(mv);
        ModCelda::CargarCartas(mv);
    }
    QString ruta(const QString &nombre) const { return mv.RutaApp + nombre; }
    // Every unit empty: a test then writes only the texts it speaks of.
    void vaciar()
    {
        for (int l = 1; l <= 16; ++l)
            for (int c = 1; c <= 10; ++c)
                mv.TextoLeyenda(l, c).clear();
        for (int k = 1; k <= 9; ++k)
            for (int p = 1; p <= 4; ++p)
                mv.TextoCarta(k, p).clear();
    }
};

// Which window a data row speaks of.
enum class Cual { Leyendas, Celda };
Q_DECLARE_METATYPE(Cual)

inline std::unique_ptr<WorkReader> abrir(ModVar &mv, Cual cual)
{
    std::unique_ptr<WorkReader> w;
    if (cual == Cual::Leyendas)
        w = std::make_unique<FrmLeyendas>(mv);
    else
        w = std::make_unique<FrmCelda>(mv);
    w->show();
    return w;
}

// The pictures in sight, by index.
inline QList<int> visibles(const std::vector<QLabel *> &piezas)
{
    QList<int> v;
    for (std::size_t i = 0; i < piezas.size(); ++i)
        if (piezas[i]->isVisible())
            v << int(i);
    return v;
}

// Chooses entry `i` in the list as a user does: opens the list and clicks the entry.
inline void elegir(WorkReader &w, int i)
{
    w.CmbObra->showPopup();
    QAbstractItemView *v = w.CmbObra->view();
    QTRY_VERIFY(v->isVisible());
    const QModelIndex m = v->model()->index(i, 0);
    v->scrollTo(m);
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(m).center());
    QTRY_VERIFY(!v->isVisible());
}
