// input:
enum E {
    #[vexil(disabled)]
    A,
}

// expands to:
#[automatically_derived]
impl ::core::convert::AsRef<::core::primitive::str> for E {
    fn as_ref(&self) -> &::core::primitive::str {
        match *self {
            _ => ::core::panic!(
                "AsRef::<str>::as_ref() or AsStaticRef::<str>::as_static() \
                     called on disabled variant.",
            )
        }
    }
}
