#pragma once
#include <QByteArray>
#include <optional>

// The reading mark of a reader window as its file keeps it: four records of 10 bytes, each a
// 16-bit type tag and then the value, little-endian; tag 2 is a 16-bit value, tag 3 a 32-bit one.
// The rest of every record is filler.
struct Marca {
    qint16 obra;    // 0-based index in the work list
    qint16 unidad;  // 1-based unit
    qint16 inicio;  // start of the reading box selection (text offset)
    qint32 largo;   // its length
};

namespace MarcaLectura {
constexpr int LargoRegistro = 10;
constexpr int NumRegistros = 4;

// The 40 bytes of the file: tags 2, 2, 2 and 3, the filler zeros.
QByteArray Registros(const Marca &m);

// The mark the bytes hold, each value taken by its tag; std::nullopt when a record's value is
// missing, its tag is neither 2 nor 3, or the value does not fit its field.
std::optional<Marca> Leer(const QByteArray &datos);
}
