#pragma once
#include <array>
#include <stdexcept>

// A fixed-size table whose first index is Desde and last is Hasta, as the program's data is
// described; an index outside the bounds throws instead of reading foreign memory.
template <typename T, int Desde, int Hasta>
class Tabla {
public:
    T &operator()(int i) { return datos_.at(posicion(i)); }
    const T &operator()(int i) const { return datos_.at(posicion(i)); }
    static constexpr int primero = Desde;
    static constexpr int ultimo = Hasta;

private:
    static std::size_t posicion(int i)
    {
        if (i < Desde || i > Hasta)
            throw std::out_of_range("Tabla: index out of range");
        return static_cast<std::size_t>(i - Desde);
    }
    std::array<T, Hasta - Desde + 1> datos_{};
};

// A table of two indexes counted from 1, kept as one contiguous block with the first index
// varying fastest: cell (a, b) is element (a - 1) + A * (b - 1).
template <typename T, int A, int B>
class Tabla2 {
public:
    T &operator()(int a, int b) { return datos_.at(posicion(a, b)); }
    const T &operator()(int a, int b) const { return datos_.at(posicion(a, b)); }
    const T *bloque() const { return datos_.data(); }
    static constexpr int filas = A;
    static constexpr int columnas = B;
    static constexpr std::size_t posicion(int a, int b)
    {
        if (a < 1 || a > A || b < 1 || b > B)
            throw std::out_of_range("Tabla2: index out of range");
        return static_cast<std::size_t>((a - 1) + A * (b - 1));
    }

private:
    std::array<T, static_cast<std::size_t>(A) * B> datos_{};
};
