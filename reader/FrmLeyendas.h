#pragma once
#include "reader/WorkReader.h"

// The legend window: sixteen legends read chapter by chapter.
class FrmLeyendas : public WorkReader {
    Q_OBJECT
public:
    explicit FrmLeyendas(ModVar &mv);

    QComboBox *CmbLeyenda() const { return CmbObra; }
    CajaLectura *TxtCapLey() const { return TxtUnidad; }
    QLabel *LblCapNum() const { return LblUnidad; }
    ImagenBoton *ImgCopiarCap() const { return ImgCopiarUnidad; }
    ImagenBoton *ImgCopiarLey() const { return ImgCopiarObra; }
    QLabel *ImgTitLey(int i) const { return ImgTitulo.at(std::size_t(i)); }

    void ImgCopiarCap_Click() { ImgCopiarUnidad_Click(); }
    void ImgCopiarLey_Click() { ImgCopiarObra_Click(); }
};
