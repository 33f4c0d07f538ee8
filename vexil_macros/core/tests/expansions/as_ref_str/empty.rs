// input:
enum Never {}

// expands to:
#[automatically_derived]
impl ::core::convert::AsRef<::core::primitive::str> for Never {
    fn as_ref(&self) -> &::core::primitive::str {
        match *self {}
    }
}
