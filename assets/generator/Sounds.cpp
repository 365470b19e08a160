/*
 * Synthesises four short mono clips. Each recipe starts from a silent buffer, layers sounds onto
 * it with add(), which multiplies an envelope by a source, and hands the mix to finish() for
 * filtering, levelling and fading. The sources from tone() and filteredNoise() hold running state
 * and move on one sample per call, so they have to be called once per sample and in order, and a
 * fresh one is made for each layer.
 */
#include "Sounds.h"

#include "Random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

namespace assetgen {
namespace {

constexpr double rate = soundSampleRate;
constexpr double twoPi = 2.0 * std::numbers::pi;

// A second-order filter after the well-known audio cookbook formulas.
class Biquad {
public:
    enum class Kind { LowPass, HighPass, BandPass };

    Biquad(Kind kind, double frequency, double q) : kind(kind), q(q) { tune(frequency); }

    // Changing the frequency while running keeps the state, so sweeps stay smooth.
    void tune(double frequency)
    {
        // Frequencies are held between 10 Hz and 0.45 of the sample rate, 9922.5 Hz, which stays
        // under the 11025 Hz where alpha would fall to zero.
        const double w = twoPi * std::clamp(frequency, 10.0, rate * 0.45) / rate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double cosw = std::cos(w);
        double b0 = 0, b1 = 0, b2 = 0;
        switch (kind) {
        case Kind::LowPass:
            b0 = (1 - cosw) / 2, b1 = 1 - cosw, b2 = (1 - cosw) / 2;
            break;
        case Kind::HighPass:
            b0 = (1 + cosw) / 2, b1 = -(1 + cosw), b2 = (1 + cosw) / 2;
            break;
        case Kind::BandPass:
            b0 = alpha, b1 = 0, b2 = -alpha;
            break;
        }
        const double a0 = 1 + alpha;
        // Dividing by a0 here lets process() do without it. The order is b0, b1, b2, a1, a2.
        c = {b0 / a0, b1 / a0, b2 / a0, -2 * cosw / a0, (1 - alpha) / a0};
    }

    double process(double x)
    {
        const double y = c[0] * x + c[1] * x1 + c[2] * x2 - c[3] * y1 - c[4] * y2;
        // The older values move back before the newer ones are overwritten; swapping a pair would
        // lose a sample of history.
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }

private:
    Kind kind;
    double q;
    std::array<double, 5> c{};
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

using Kind = Biquad::Kind;

std::vector<double> silence(double seconds) { return std::vector<double>(std::size_t(seconds * rate), 0.0); }

double secondsAt(std::size_t i) { return double(i) / rate; }

// Adds `gain * envelope(t) * source(t)` for t from `start` on.
void add(std::vector<double>& out, double start, double gain, const std::function<double(double)>& envelope,
         const std::function<double(double)>& source)
{
    // A layer that runs past the end of the buffer is cut there; out never grows.
    for (std::size_t i = std::size_t(start * rate); i < out.size(); ++i) {
        const double t = secondsAt(i) - start;
        out[i] += gain * envelope(t) * source(t);
    }
}

// A straight rise to full level over attack, multiplied by an exponential fall. With decay(0.003,
// 0.17) the level is 0.98 at 3 ms and 0.37 at 170 ms.
std::function<double(double)> decay(double attack, double time)
{
    return [=](double t) { return std::min(1.0, t / attack) * std::exp(-t / time); };
}

// White noise through a filter whose frequency may follow a curve.
std::function<double(double)> filteredNoise(std::uint64_t seed, Kind kind, double q, std::function<double(double)> frequency)
{
    // Held by shared_ptr because the lambda's captures are const and std::function may copy it;
    // the copies then share one noise stream and one filter state.
    auto random = std::make_shared<Random>(seed);
    auto filter = std::make_shared<Biquad>(kind, frequency(0.0), q);
    return [=](double t) {
        filter->tune(frequency(t));
        return filter->process(random->signedUnit());
    };
}

std::function<double(double)> fixed(double frequency)
{
    return [frequency](double) { return frequency; };
}

std::function<double(double)> glide(double from, double to, double time)
{
    // Closes in on the target without a sudden stop: glide(72, 36, 0.2) gives 36 + 36 * 0.37 = 49
    // Hz after 0.2 s.
    return [=](double t) { return to + (from - to) * std::exp(-t / time); };
}

// A sine whose pitch follows a curve; the phase is integrated so glides do not click.
std::function<double(double)> tone(std::function<double(double)> frequency)
{
    auto phase = std::make_shared<double>(0.0);
    return [=](double t) {
        const double value = std::sin(*phase);
        *phase += twoPi * frequency(t) / rate;
        return value;
    };
}

// A bubble rings at a pitch that rises quickly as it shrinks.
void addBubble(std::vector<double>& out, double start, double frequency, double length, double gain)
{
    // At t = length the envelope has fallen to about 0.06 and is cut to zero, while the pitch has
    // risen to 2.4 times its start.
    add(out, start, gain, [=](double t) { return t > length ? 0.0 : std::min(1.0, t / 0.003) * std::exp(-t / (length * 0.35)); },
        tone([=](double t) { return frequency * (1.0 + 1.4 * t / length); }));
}

// Clears the DC offset, limits softly, scales the peak to -1.5 dB and fades both
// ends so playback starts and stops without a click.
std::vector<double> finish(std::vector<double> samples, double fadeIn, double fadeOut)
{
    Biquad dcBlock(Kind::HighPass, 25.0, 0.707);
    for (double& s : samples)
        s = std::tanh(1.3 * dcBlock.process(s));
    // The floor avoids a division by zero for a silent clip. samples must not be empty, because
    // the iterator is dereferenced.
    const double peak = std::max(1e-9, std::abs(*std::max_element(samples.begin(), samples.end(),
                                                                  [](double a, double b) { return std::abs(a) < std::abs(b); })));
    const double gain = 0.84 / peak;
    const std::size_t inLength = std::size_t(fadeIn * rate);
    const std::size_t outLength = std::size_t(fadeOut * rate);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        double fade = 1.0;
        if (i < inLength)
            fade = double(i) / inLength;
        const std::size_t left = samples.size() - 1 - i;
        // left is 0 at the last sample, so the clip ends on zero. Taking the minimum keeps the
        // stronger fade where the two overlap.
        if (left < outLength)
            fade = std::min(fade, 0.5 - 0.5 * std::cos(std::numbers::pi * double(left) / outLength));
        samples[i] *= gain * fade;
    }
    return samples;
}

// Four layers make the shot: a very short high crack, a noise blast sweeping down, a low falling
// tone and a rumble that comes in 20 ms later.
std::vector<double> cannonShot()
{
    auto out = silence(0.8);
    add(out, 0.0, 0.55, decay(0.001, 0.012), filteredNoise(101, Kind::HighPass, 0.7, fixed(1500)));
    add(out, 0.0, 1.6, decay(0.003, 0.17), filteredNoise(102, Kind::LowPass, 0.9, glide(3200, 160, 0.09)));
    add(out, 0.0, 0.75, decay(0.004, 0.24), tone(glide(72, 36, 0.2)));
    add(out, 0.02, 1.4, decay(0.03, 0.3), filteredNoise(103, Kind::LowPass, 0.7, fixed(140)));
    return finish(out, 0.002, 0.12);
}

std::vector<double> splash()
{
    auto out = silence(0.8);
    add(out, 0.0, 0.45, decay(0.004, 0.06), tone(glide(95, 50, 0.05)));
    add(out, 0.005, 0.9, decay(0.02, 0.17), filteredNoise(201, Kind::BandPass, 0.6, glide(2400, 1100, 0.3)));
    // Water falling back: a softer hiss that swells and dies away.
    add(out, 0.1, 0.5, [](double t) { return std::sin(std::numbers::pi * std::min(1.0, t / 0.62)); },
        filteredNoise(202, Kind::BandPass, 0.8, fixed(3600)));
    Random random(203);
    for (int bubble = 0; bubble < 14; ++bubble)
        addBubble(out, random.between(0.04, 0.62), random.between(550, 1500), random.between(0.015, 0.04), 0.1);
    return finish(out, 0.003, 0.15);
}

std::vector<double> shipGoingDown()
{
    auto out = silence(1.5);
    add(out, 0.0, 0.25, decay(0.002, 0.015), filteredNoise(301, Kind::BandPass, 0.8, fixed(1100)));
    add(out, 0.0, 1.5, decay(0.006, 0.32), filteredNoise(302, Kind::LowPass, 0.9, glide(1300, 110, 0.2)));
    add(out, 0.0, 0.9, decay(0.01, 0.45), tone(glide(56, 30, 0.35)));
    add(out, 0.05, 1.2, decay(0.08, 0.5), filteredNoise(303, Kind::LowPass, 0.7, fixed(85)));
    // The hull fills: big low bubbles, then smaller and fewer.
    Random random(304);
    // The gap between bubbles stretches as t grows: the random 0.02 to 0.07 s is multiplied by 1
    // at the start and by nearly 2.5 at the end.
    for (double t = 0.38; t < 1.38; t += random.between(0.02, 0.07) * (1.0 + (t - 0.38) * 1.5)) {
        const double age = (t - 0.38) / 1.0;
        addBubble(out, t, random.between(140, 300) * (1.0 + 0.7 * age), random.between(0.04, 0.09),
                  0.35 * (1.0 - 0.6 * age));
    }
    return finish(out, 0.003, 0.25);
}

std::vector<double> woodenSlap()
{
    auto out = silence(0.25);
    // Each row is a frequency in Hz, a gain and a decay time; the higher modes are quieter and die
    // sooner.
    const double modes[][3] = {{185, 1.0, 0.06}, {412, 0.6, 0.04}, {868, 0.38, 0.024}, {1630, 0.22, 0.012}};
    for (const auto& [frequency, gain, time] : modes)
        add(out, 0.0, gain, decay(0.0015, time), tone([f = frequency](double t) { return f * (1.0 + 0.12 * std::exp(-t / 0.01)); }));
    add(out, 0.0, 0.5, decay(0.0005, 0.005), filteredNoise(401, Kind::BandPass, 1.0, fixed(2600)));
    return finish(out, 0.001, 0.06);
}

} // namespace

std::vector<Sound> makeSounds()
{
    return {
        {"bang", cannonShot()},
        {"miss", splash()},
        {"sunk", shipGoingDown()},
        {"slap", woodenSlap()},
    };
}

} // namespace assetgen
