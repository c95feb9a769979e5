#pragma once
#include "reader/WorkReader.h"

// The letters window: nine letters from the mountain retreat, read page by page.
class FrmCelda : public WorkReader {
    Q_OBJECT
public:
    explicit FrmCelda(ModVar &mv);

    QComboBox *CmbCelda() const { return CmbObra; }
    CajaLectura *TxtPagCar() const { return TxtUnidad; }
    QLabel *LblPagNum() const { return LblUnidad; }
    ImagenBoton *ImgCopiar() const { return ImgCopiarObra; }
    QLabel *ImgTitCel(int i) const { return ImgTitulo.at(std::size_t(i)); }

    void ImgCopiar_Click() { ImgCopiarObra_Click(); }
};
