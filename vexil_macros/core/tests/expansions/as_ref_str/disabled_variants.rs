// Disabled variants share one wildcard arm, last.

// input:
enum E {
    #[vexil(disabled)]
    A,
    B,
    #[vexil(disabled)]
    C,
}

// expands to:
#[automatically_derived]
impl ::core::convert::AsRef<::core::primitive::str> for E {
    fn as_ref(&self) -> &::core::primitive::str {
        match *self {
            E::B => "B",
            _ => ::core::panic!(
                "AsRef::<str>::as_ref() or AsStaticRef::<str>::as_static() \
                     called on disabled variant.",
            )
        }
    }
}
