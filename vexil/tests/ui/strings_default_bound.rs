// The fields of a data variant are built by `Default` unless they name a
// `default_with` function: the compiler's message is at the field's type.
use vexil::EnumString;

struct Handle;

#[derive(EnumString)]
enum Open {
    File(Handle),
    Socket {
        #[vexil(default_with = "port")]
        port: u16,
        handle: Handle,
    },
}

#[derive(EnumString)]
enum Wrapped<T> {
    Value(T),
}

fn port() -> u16 {
    80
}

fn main() {}
