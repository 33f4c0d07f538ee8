// A `default_with` that is not an identifier by the compiler's rules is an
// error at its literal.
use vexil::EnumString;

#[derive(EnumString)]
enum NotXidContinue {
    Named {
        #[vexil(default_with = "a\u{2E2F}")]
        x: u8,
    },
}

#[derive(EnumString)]
enum NotXidStart {
    Named {
        #[vexil(default_with = "€")]
        x: u8,
    },
}

fn main() {}
