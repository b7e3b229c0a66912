#include "platform/Rc4.h"

#include <cstring>
#include <utility>

Rc4::Rc4(QByteArrayView key)
{
    for (std::uint32_t i = 0; i < 256; ++i)
        m_state[i] = std::uint8_t(i);
    const qsizetype length = key.isEmpty() ? 1 : qMin<qsizetype>(key.size(), 256);
    std::uint8_t j = 0;
    for (std::uint32_t i = 0; i < 256; ++i) {
        const std::uint8_t k = key.isEmpty() ? 0 : std::uint8_t(key[qsizetype(i) % length]);
        j = std::uint8_t(j + m_state[i] + k);
        std::swap(m_state[i], m_state[j]);
    }
}

// The next byte of the key stream.
inline std::uint8_t Rc4::next(std::uint8_t &i, std::uint8_t &j)
{
    ++i;
    const std::uint8_t si = m_state[i];
    j = std::uint8_t(j + si);
    const std::uint8_t sj = m_state[j];
    m_state[i] = sj;
    m_state[j] = si;
    return m_state[std::uint8_t(si + sj)];
}

void Rc4::apply(char *data, qsizetype length)
{
    std::uint8_t i = m_i;
    std::uint8_t j = m_j;
    qsizetype n = 0;
    // Eight bytes of key stream at a time, applied as one word: a large file deciphers markedly faster.
    for (; n + 8 <= length; n += 8) {
        std::uint8_t bytes[8];
        for (std::uint8_t &b : bytes)
            b = next(i, j);
        std::uint64_t stream;
        std::uint64_t word;
        std::memcpy(&stream, bytes, 8);
        std::memcpy(&word, data + n, 8);
        word ^= stream;
        std::memcpy(data + n, &word, 8);
    }
    for (; n < length; ++n)
        data[n] = char(std::uint8_t(data[n]) ^ next(i, j));
    m_i = i;
    m_j = j;
}
