#include "platform/Rc4.h"

#include <algorithm>
#include <utility>

Rc4::Rc4(QByteArrayView key)
{
    for (std::uint32_t i = 0; i < 256; ++i)
        m_state[i] = i;
    const qsizetype length = key.isEmpty() ? 1 : qMin<qsizetype>(key.size(), 256);
    std::uint8_t j = 0;
    for (std::uint32_t i = 0; i < 256; ++i) {
        const std::uint8_t k = key.isEmpty() ? 0 : std::uint8_t(key[qsizetype(i) % length]);
        j = std::uint8_t(j + m_state[i] + k);
        std::swap(m_state[i], m_state[j]);
    }
}

namespace {

// j = (j + s) mod 256, where j < 256. On x86 one byte-wide add: the chain of j, which every byte of the key
// stream waits for, then costs one cycle and no masking.
inline void addModulo256(std::uint64_t &j, std::uint64_t s)
{
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    asm("addb %b1, %b0" : "+q"(j) : "q"(s));
#else
    j = (j + s) & 0xFF;
#endif
}

// Marks a rarely taken branch to stay a branch: a predicted branch costs nothing on the chain of j, where a
// conditional move would add its latency to every byte.
inline void keepBranch()
{
#if defined(__GNUC__)
    asm volatile("");
#endif
}

}

void Rc4::apply(char *data, qsizetype length)
{
    std::uint32_t *const s = m_state.data();
    std::uint64_t i = m_i;
    std::uint64_t j = m_j;
    alignas(64) std::uint8_t stream[256];
    while (length > 0) {
        // One run of i up to 255 without wrapping: the key stream of the run, then one XOR over the data.
        std::uint64_t k = (i + 1) & 0xFF;
        const qsizetype run = std::min<qsizetype>(length, qsizetype(256 - k));
        // The next S[i] is loaded before this byte's swap writes the state, so it need not wait for it;
        // when the swap did move it (j is that next i), it is the value just stored there.
        std::uint64_t si = s[k];
        for (qsizetype n = 0; n < run; ++n, ++k) {
            addModulo256(j, si);
            const std::uint64_t sj = s[j];
            std::uint64_t siNext = s[(k + 1) & 0xFF];
            s[k] = std::uint32_t(sj);
            s[j] = std::uint32_t(si);
            if (j == ((k + 1) & 0xFF)) [[unlikely]] {
                keepBranch();
                siNext = si;
            }
            stream[n] = std::uint8_t(s[(si + sj) & 0xFF]);
            si = siNext;
        }
        i = k - 1;
        for (qsizetype n = 0; n < run; ++n)
            data[n] = char(std::uint8_t(data[n]) ^ stream[n]);
        data += run;
        length -= run;
    }
    m_i = std::uint32_t(i & 0xFF);
    m_j = std::uint32_t(j);
}
