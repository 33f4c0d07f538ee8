use vexil::{EnumIs, EnumTryAs, FromRepr};

// A variant's malformed attribute is reported, not taken as a reason to
// leave its methods out.
#[derive(EnumIs)]
enum Predicates {
    Light,
    #[vexil(to_sting = "dark red")]
    DarkRed,
}

#[derive(EnumTryAs)]
enum Accessors {
    Light(u8),
    #[vexil(to_sting = "dark red")]
    DarkRed(u8),
}

// The enum's items are not this derive's: a mistake in them is for the
// derives that read them to report.
#[derive(FromRepr)]
#[repr(u8)]
#[vexil(try_from_rep)]
enum Conversion {
    A,
}

// Without an integer repr the discriminant is a `usize`.
#[derive(FromRepr)]
enum Negative {
    A = 1,
    B = -2,
}

// Also when the discriminant comes through a macro.
macro_rules! numbered {
    ($value:expr) => {
        #[derive(FromRepr)]
        enum FromMacro {
            A = $value,
        }
    };
}
numbered!(-3);

fn main() {}
