// The two sounds of the program, synthesised so that every build gives the
// same bytes: "tecla.wav", the click of a typewriter key that paces the help
// panel's text, and "motor.wav", the helicopter engine that loops while the
// big buttons fly in. 16-bit mono PCM at 22,050 Hz.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "Model.h"

namespace senvara::edition {

namespace {

constexpr int kRate = 22050;

// A small deterministic noise source (xorshift), in [-1, 1].
class Noise {
public:
    double next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return static_cast<double>(m_state) / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t m_state = 0x2545F491u;
};

std::string Wav(const std::vector<double>& samples)
{
    ShippedBinary out;
    const auto u32 = [&](std::uint32_t v) { out.putInt(static_cast<std::int32_t>(v)); };
    const auto u16 = [&](std::uint16_t v) {
        out.putByte(static_cast<std::uint8_t>(v & 0xFF));
        out.putByte(static_cast<std::uint8_t>(v >> 8));
    };
    const auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) {
            out.putByte(static_cast<std::uint8_t>(t[i]));
        }
    };
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    tag("RIFF");
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(dataBytes);
    for (const double s : samples) {
        const double clipped = std::max(-1.0, std::min(1.0, s));
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clipped * 32000))));
    }
    return out.bytes();
}

// A key click: a sharp noise burst (the type bar striking) and a short
// metallic ring, 60 ms in all.
std::vector<double> KeyClick()
{
    Noise noise;
    std::vector<double> s(static_cast<std::size_t>(kRate * 60 / 1000));
    double low = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double n = noise.next();
        low += 0.35 * (n - low); // soften the hiss
        const double strike = (n - low) * std::exp(-t / 0.004);
        const double body = low * std::exp(-t / 0.012) * 0.8;
        const double ring = std::sin(2 * std::numbers::pi * 2350 * t) * std::exp(-t / 0.015) * 0.25;
        s[i] = 0.9 * (strike + body + ring);
    }
    return s;
}

// A helicopter: blade slaps at 11 a second over a low turbine hum, 2.6 s that
// loop seamlessly (whole numbers of slaps and hum cycles fit the loop).
std::vector<double> Engine()
{
    Noise noise;
    const std::size_t length = static_cast<std::size_t>(kRate * 26 / 10);
    std::vector<double> s(length);
    const double loop = static_cast<double>(length) / kRate;
    const double slaps = std::round(11 * loop) / loop;  // slaps per second
    const double hum = std::round(95 * loop) / loop;    // turbine hum
    const double whine = std::round(820 * loop) / loop; // turbine whine
    double low = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double phase = std::fmod(t * slaps, 1.0);
        const double slap = std::exp(-phase / 0.07);
        low += 0.08 * (noise.next() - low);
        const double thump = low * 3.0 * slap + std::sin(2 * std::numbers::pi * 2 * slaps * t) * 0.25 * slap;
        const double turbine =
            0.18 * std::sin(2 * std::numbers::pi * hum * t) + 0.05 * std::sin(2 * std::numbers::pi * whine * t);
        s[i] = 0.75 * (thump + turbine);
    }
    return s;
}

} // namespace

void CompileSounds(CompileModel&, Edition& edition, Problems&)
{
    edition.files["tecla.wav"] = Wav(KeyClick());
    edition.files["motor.wav"] = Wav(Engine());
}

} // namespace senvara::edition
