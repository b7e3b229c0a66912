#pragma once

#include <QByteArrayView>

#include <array>
#include <cstdint>

// The RC4 stream cipher. One object is one key stream: successive calls to apply() continue it.
class Rc4
{
public:
    // The key must hold 1 to 256 bytes; an empty key is taken as one zero byte.
    explicit Rc4(QByteArrayView key);

    // Enciphers or deciphers in place (both are the same XOR with the key stream).
    void apply(char *data, qsizetype length);

private:
    // The permutation, one byte value in each word: word loads and stores run faster than byte ones here.
    std::array<std::uint32_t, 256> m_state{};
    std::uint32_t m_i = 0;
    std::uint32_t m_j = 0;
};
