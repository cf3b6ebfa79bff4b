#include "app/ObslugaSygnalow.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>

namespace {

int gniazdoSygnalu = -1;

// Only what is safe in a signal handler: one byte to the event loop's side of the pair.
void naSygnal(int) {
    const char bajt = 1;
    [[maybe_unused]] ssize_t n = ::write(gniazdoSygnalu, &bajt, 1);
}

}  // namespace

struct ObslugaSygnalow::Stan {
    int para[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> powiadomienie;
    struct sigaction poprzedniTerm {};
    struct sigaction poprzedniInt {};
};

ObslugaSygnalow::ObslugaSygnalow() : stan_(std::make_unique<Stan>()) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, stan_->para) != 0) return;
    gniazdoSygnalu = stan_->para[0];
    stan_->powiadomienie = std::make_unique<QSocketNotifier>(stan_->para[1], QSocketNotifier::Read);
    QObject::connect(stan_->powiadomienie.get(), &QSocketNotifier::activated, [fd = stan_->para[1]] {
        char bajt;
        [[maybe_unused]] ssize_t n = ::read(fd, &bajt, 1);
        // exit, not quit: quit would first send every window a close event, and the main window asks.
        QCoreApplication::exit(0);
    });
    struct sigaction s {};
    s.sa_handler = naSygnal;
    sigemptyset(&s.sa_mask);
    s.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &s, &stan_->poprzedniTerm);
    sigaction(SIGINT, &s, &stan_->poprzedniInt);
}

ObslugaSygnalow::~ObslugaSygnalow() {
    if (stan_->para[0] < 0) return;
    sigaction(SIGTERM, &stan_->poprzedniTerm, nullptr);
    sigaction(SIGINT, &stan_->poprzedniInt, nullptr);
    stan_->powiadomienie.reset();
    gniazdoSygnalu = -1;
    ::close(stan_->para[0]);
    ::close(stan_->para[1]);
}
