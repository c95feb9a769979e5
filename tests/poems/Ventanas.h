#pragma once
// The poem windows as a user opens them: the menu, then its poem button.
#include "poems/CajaRima.h"
#include "poems/FrmNR.h"
#include "poems/FrmRimas.h"
#include "shell/BotonGrafico.h"
#include "shell/CajaTexto.h"
#include "app/FrmMain.h"
#include "shell/ModVar.h"

#include <QTemporaryDir>
#include <QtTest>
#include <memory>

struct Ventanas {
    QTemporaryDir dir;
    ModVar mv;
    std::unique_ptr<FrmMain> menu;

    explicit Ventanas(const QByteArray &favoritas = QByteArray())
    {
        if (!favoritas.isNull()) {
            QFile f(dir.filePath(QStringLiteral("LstFav2.dat")));
            if (f.open(QIODevice::WriteOnly))
                f.write(favoritas);
        }
        menu = std::make_unique<FrmMain>(mv, dir.path());
        menu->show();
        menu->Cmd(FrmMain::Rimas)->click();
    }
    FrmNR *nr() const { return menu->Navegador(); }
    FrmRimas *visor() const { return menu->Visor(); }
    // The one poem box in sight.
    int rimaVisible() const
    {
        int visible = -1;
        for (int k = 0; k < 95; ++k)
            if (visor()->TxtRima(k)->isVisible())
                visible = visible == -1 ? k : -2;
        return visible;
    }
    QByteArray archivo() const
    {
        QFile f(dir.filePath(QStringLiteral("LstFav2.dat")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void teclear(const QString &digitos)
    {
        nr()->TxtNRima->setFocus();
        nr()->TxtNRima->selectAll();
        QTest::keyClicks(nr()->TxtNRima, digitos);
    }
};
